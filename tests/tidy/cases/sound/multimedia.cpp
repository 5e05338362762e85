// sound/'s rules: MCISEQ's design names pass, our own names keep the top rules.
// Lines marked "flagged" must be reported; checked by tests/tidy/check_rules.
class MCISEQ {
 public:
  unsigned wDeviceID;
  unsigned long dwReturn;
  unsigned id;  // flagged
  int OpenMIDI(void* hWindow, const char* MidiFile);
  int CloseMIDI(void* bad_window);  // flagged
};

extern const char* const JukeBox[3];
extern const char* const Tunes[3];  // flagged
