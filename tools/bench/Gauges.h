#pragma once

/// The time since the process was started: by the clock, or with BENCH_CPU_TIME set, as much of it as this thread ran.
double Milliseconds();
/// Makes the next process that this one starts count its time from now.
void MarkProcessStart();

double ResidentMiB();
double PeakResidentMiB();
