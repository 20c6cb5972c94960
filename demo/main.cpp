// tallyhorn-demo [SEED]: writes the demo data set into the working
// directory: the control file there, the data files in its DEMO directory,
// which must exist. It never writes over a suite's files already there.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "demo/demo_data.h"
#include "kit/values/compact_date.h"
#include "platform/host_files.h"
#include "platform/settings.h"

namespace {

double compactToday(const th::platform::Settings& settings) {
    th::platform::CalendarDate today;
    if (settings.today) {
        today = *settings.today;
    } else {
        const std::time_t now = std::time(nullptr);
        const std::tm* local = std::localtime(&now);
        today = {local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
    }
    return static_cast<double>(th::kit::compactDate(today.year - 1920, today.month, today.day));
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t seed = 1;
    if (argc > 2 || (argc == 2 && std::string(argv[1]).find_first_not_of("0123456789") != std::string::npos)) {
        std::fprintf(stderr, "usage: tallyhorn-demo [SEED]\n");
        return 2;
    }
    if (argc == 2) seed = std::strtoull(argv[1], nullptr, 10);

    th::platform::Settings settings = th::platform::readSettings();
    // The demo's directories are the working directory's, whatever drives
    // the environment maps.
    settings.drives = {};
    th::platform::HostFiles files(settings);

    const std::vector<th::demo::DemoFile> demo = th::demo::demoFiles(seed, compactToday(settings));
    for (const th::demo::DemoFile& file : demo) {
        std::vector<std::uint8_t> existing;
        if (files.readFile(file.place, file.name, existing) == 0) {
            std::fprintf(stderr, "tallyhorn-demo: %s exists already; the demo goes into an empty directory\n",
                         file.name.c_str());
            return 1;
        }
    }
    for (const th::demo::DemoFile& file : demo) {
        if (const int code = files.replaceFile(file.place, file.name, file.bytes); code != 0) {
            std::fprintf(stderr, "tallyhorn-demo: %s could not be written (error %d)\n", file.name.c_str(), code);
            return 1;
        }
    }
    return 0;
}
