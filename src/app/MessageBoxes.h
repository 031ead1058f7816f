#pragma once

// Shows the program's messages (Messages.h) in modal message boxes.
void InstallMessageBoxes();

// Prints every message to standard output ("Information: text") and takes
// its default answer (No for a question) instead of showing a box.
void PrintMessages();
