#pragma once
// The platform named by the first three letters of the runtime's version string.
#include <string>

// "Android", "IOS" or "Web" for "AND", "IOS" and "WIN"; "-" for anything else.
std::string os_name_for_runtime(const std::string& version);
bool runtime_has_code(const std::string& version, const std::string& code);
