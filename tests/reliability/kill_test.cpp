// A save killed at a random moment (SIGKILL, as a phone ends an app) leaves
// the store holding either the save before it or the new one, whole. The
// saves are those the game makes, by the same store code, in a child
// process killed while it writes; HRX_KILL_ROUNDS sets how many (default 1000).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <thread>

#include "engine/store.hpp"

namespace hrx::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Save number n: the scene and a body long enough that writing it takes a
// while, each byte telling which save it belongs to.
std::map<std::string, std::string> save_number(int n) {
    std::map<std::string, std::string> save = {{"save_game_state", "saved"},
                                               {"save_scene_name", "scene_" + std::to_string(n % 13 + 1)},
                                               {"round", std::to_string(n)}};
    for (int part = 1; part <= 16; ++part)
        save["body" + std::to_string(part)] = std::string(kMaxStoreValueBytes, static_cast<char>('a' + n % 26));
    return save;
}

bool is_save(const KeyValueStore& s, int n) {
    for (auto& [k, v] : save_number(n))
        if (s.get(k) != v) return false;
    return true;
}

int rounds() {
    const char* env = std::getenv("HRX_KILL_ROUNDS");
    return env ? std::atoi(env) : 1000;
}

TEST(KillWhileSaving, TheStoreHoldsTheOldSaveOrTheNewOne) {
    fs::path dir = fs::temp_directory_path() / ("hrx_kill_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    // Each side opens the folder afresh: one program at a time may save.
    auto start = Clock::now();
    {
        FileStoreBackend backend(dir);
        KeyValueStore first(backend, "HRX");
        for (auto& [k, v] : save_number(0)) first.set(k, v);
        start = Clock::now();
        ASSERT_TRUE(first.flush());
    }
    const auto save_time = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start).count() + 1;

    std::mt19937 random(12345);
    int old_kept = 0, new_found = 0;
    for (int n = 1; n <= rounds(); ++n) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            FileStoreBackend own(dir);
            KeyValueStore store(own, "HRX");
            for (auto& [k, v] : save_number(n)) store.set(k, v);
            char go = 1;
            if (::write(ready[1], &go, 1) != 1) ::_exit(2);
            ::_exit(store.flush() ? 0 : 1);
        }
        ::close(ready[1]);
        char go = 0;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % (save_time + save_time / 4)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        FileStoreBackend backend(dir);
        KeyValueStore after(backend, "HRX");
        ASSERT_EQ(after.read_fault(), "") << "round " << n;
        bool is_new = is_save(after, n);
        ASSERT_TRUE(is_new || is_save(after, n - 1)) << "round " << n << ": neither save";
        if (!is_new) {
            // Make the next round's old save the one its child starts from.
            for (auto& [k, v] : save_number(n)) after.set(k, v);
            ASSERT_TRUE(after.flush());
            ++old_kept;
        } else {
            ++new_found;
        }
    }
    RecordProperty("old_kept", old_kept);
    RecordProperty("new_found", new_found);
    std::cout << "kills: " << old_kept << " found the old save, " << new_found << " the new one\n";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace hrx::test
