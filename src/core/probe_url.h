#pragma once
// The connectivity probe's address from its setting, always over HTTPS.
#include <string>

// "https://host/..." kept, "http://host/..." upgraded, a bare "host/..." given "https://";
// empty for an empty setting or any other scheme (the probe then stays quiet).
std::string probe_https_url(const std::string& setting);
