// The high-score table: ten names and scores, best first, kept in the section
// "Scores" of the settings file, and its two dialogs.
#pragma once

#include "host/types.h"

// Reads High1 ... High10 of section "Scores" into Scores and Names, in file
// order and unsorted. A value is cut to 49 bytes (before a UTF-8 character that
// would not fit whole). An entry reads as "score, name": the score as a decimal
// number at its start (0 when there is none), the name after the first run of
// commas up to the next comma, without the one blank that saving puts before
// it. A missing entry, or one without a name part, gives an empty name.
void LoadScores();

// Reads the table again (LoadScores), puts Score with Name (cut to 49 bytes,
// before a UTF-8 character that would not fit whole) above the first entry
// whose score is not greater, drops the tenth, and saves all ten entries in
// rank order, all in one save of the settings file. A score lower than every
// entry changes nothing and writes nothing.
void AddHigh(char* Name, int Score);

// The High Scores dialog (template 4): re-reads the table and lists its names
// and scores side by side; OK and the close box end it. Returns 0.
int ScoresDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The New High Score dialog (template 5): shows the score and takes a name in
// its name field, which has the keyboard focus from the start;
// OK and the close box end it, and as it goes away the entry is added and the
// High Scores dialog follows. Returns 0.
int NewHighDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);
