/*
 * Writes an executable script and puts its folder ahead of the existing PATH, so a lookup by name
 * finds it first. Later setBody() calls rewrite the same file.
 */
#include "support/StandInBrowser.h"

#include <sys/stat.h>

#include <cstdlib>

namespace testsupport {

StandInBrowser::StandInBrowser(const std::string& body) {
    setBody(body);
    const char* path = std::getenv("PATH");
    const std::string withStandIn = folder().string() + ":" + (path ? path : "/usr/bin:/bin");
    env_.set("PATH", withStandIn.c_str());
}

void StandInBrowser::setBody(const std::string& body) {
    folder_.write("bin/xdg-open", "#!/bin/sh\n" + body + "\n");
    ::chmod((folder() / "xdg-open").c_str(), 0755);
}

}  // namespace testsupport
