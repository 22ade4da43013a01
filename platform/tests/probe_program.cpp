// A small program for the process tests: it writes its arguments, one a line, and then the
// numbers of the files it holds open, into the file named by TV_PROBE_OUTPUT.
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>

int main(int argc, char **argv) {
    const char *output = std::getenv("TV_PROBE_OUTPUT");
    if (output == nullptr) {
        return 2;
    }
    std::string text;
    for (int i = 1; i < argc; ++i) {
        text += argv[i];
        text += '\n';
    }
    text += "fds:";
    if (DIR *dir = ::opendir("/proc/self/fd")) {
        const int own = ::dirfd(dir);
        while (const dirent *entry = ::readdir(dir)) {
            if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own) {
                text += ' ';
                text += entry->d_name;
            }
        }
        ::closedir(dir);
    }
    text += '\n';
    // Written under another name and renamed, so that the test never reads half a report.
    const std::string partial = std::string(output) + ".part";
    FILE *file = std::fopen(partial.c_str(), "w");
    if (file == nullptr) {
        return 3;
    }
    std::fputs(text.c_str(), file);
    std::fclose(file);
    return std::rename(partial.c_str(), output) == 0 ? 0 : 4;
}
