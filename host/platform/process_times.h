// The processor time the program has used, for the figures of a timed run.
#pragma once

namespace host {

// Seconds of processor time used by the whole program so far, in user and
// system mode together, on all its threads; 0 when the system does not say.
double ProcessCpuSeconds();

}  // namespace host
