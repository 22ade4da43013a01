// Stands in for the launcher program: records that it was started, with its arguments, in
// "<device root>/launcher-started".
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char **argv) {
    const char *root = std::getenv("TRALVEX_DEVICE_ROOT");
    if (root == nullptr)
        return 1;
    std::ofstream out(std::string(root) + "/launcher-started", std::ios::app);
    out << "started";
    for (int i = 1; i < argc; ++i)
        out << ' ' << argv[i];
    out << '\n';
    return 0;
}
