#pragma once

/// Where this build lives. Defined by CMake.
struct BuildPaths {
    static const char* const sourceFolder;
    static const char* const programFolder;
};
