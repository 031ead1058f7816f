#pragma once

// Keeps what is typed into a password or passphrase box from the desktop's
// screen reader.  Qt 6.4's bridge sends every text event of a line edit with
// the characters it carries, whatever its echo mode, so a screen reader speaks
// a passphrase key by key.  Once this is called, the text events of every
// line edit that hides its text reach the bridge with what a sighted user
// sees there instead: the mask's characters (stars), or nothing for a box
// that shows nothing.  Every other event passes as it was.  Safe to call any
// number of times; the first call installs it for the rest of the run.
void KeepSecretBoxesSilent();
