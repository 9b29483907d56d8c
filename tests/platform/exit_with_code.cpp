// A program for the process tests: writes "ran" into its working folder, then ends with code 3,
// or first sleeps when the file "sleep" is there.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

int main() {
    if (std::filesystem::exists("sleep")) std::this_thread::sleep_for(std::chrono::seconds(30));
    std::ofstream("ran") << "ran\n";
    return 3;
}
