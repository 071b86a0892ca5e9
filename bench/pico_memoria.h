// The process's resident high-water mark, for the benchmarks that report
// the peak memory of a step.
#pragma once

#include <fstream>
#include <malloc.h>
#include <string>

// The process's resident high-water mark in MB (VmHWM).
inline double picoMB()
{
    std::ifstream f("/proc/self/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::stod(linea.substr(6)) / 1024.0;
    return 0;
}

// Starts the high-water mark again from what the process holds now, once
// the memory freed by the set-up has gone back to the system.
inline void reiniciarPico()
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}
