#pragma once

class TMainScreen;

// With QUILLARY_TEST_SEAM=stdin the program takes commands on its standard
// input, one a line, and answers each on standard output, so that a test can
// drive the real program as a whole (and kill it at any moment):
//
//   open WORD        types WORD into the opening password prompt and
//                    presses OK (answered at once when there is none;
//                    "failed open" when the prompt refuses it)
//   type TEXT        TEXT goes in at the caret, as typing does
//   save | cancel | next | prev | today
//   delete           Delete, its confirmation answered Yes
//   goto YYYYMMDD    shows that date, as the date selector does
//   move X Y         moves the main window
//   strong WORDS     every entry goes under strong encryption with the
//                    passphrase WORDS, through Security > Password as the
//                    user takes it (see password)
//   state            "state<TAB>readonly=0|1<TAB>notice=<other machines>
//                    <TAB>status=<the status line>"
//   password WORD    every entry goes under the compatible password WORD
//                    ("" for none, by Clear): the menu's warning confirmed,
//                    the previous password (the one this copy was given)
//                    and the new one typed into "Set Up Password", OK
//                    pressed and its questions answered Yes; "failed" when
//                    the menu or the dialog refused (another machine has
//                    the diary open, ...), as their messages say
//   restore          File > Restore from Backup of the newest snapshot,
//                    its questions answered Yes
//   earlier WORD     what a password change types when it asks for the
//                    earlier password of files written under it (without
//                    it, Close leaves them aside)
//   show             "page <date yyyymmdd> <changed 0|1> <text, \n as \\n>"
//   quit             closes the window as Exit does
//
// Every command is answered "ok <command>" when it is done.  Without the
// variable nothing is read.
//
// Listening starts before the password prompt; commands for the main window
// wait until it is given.
void ListenForTestCommands();
void SetTestCommandWindow(TMainScreen *screen);
