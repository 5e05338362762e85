// The high-score table: ten names and scores, best first, kept in the section
// "Scores" of the settings file.
#include "app/Zorvites.h"

char Names[10][50];
int Scores[10];
