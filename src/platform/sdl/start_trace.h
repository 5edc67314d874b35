#pragma once
// Time since the process started, and marks of the start-up printed on stderr when the
// environment variable VP_TRACE_START is set (to see what the first frame waits for).
#include <string>

// Milliseconds since the process was started (from the kernel's record of its start).
double ms_since_process_start();
bool start_trace_on();
// "start: <ms> ms <what>" on stderr when tracing.
void start_mark(const std::string& what);
