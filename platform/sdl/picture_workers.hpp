#pragma once

// Rasterises pictures on worker threads, so that a screen full of new art
// does not stall the frame that needs it: the window keeps showing the last
// whole picture and draws the new one once its pictures are in.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/compose/compositor.hpp"

namespace hrx {

class PictureCache;

class PictureWorkers {
  public:
    struct Job {
        std::uint64_t id = 0;  // the caller's name for the picture
        std::string path;
        int width = 0;
        int height = 0;
    };
    struct Done {
        std::uint64_t id = 0;
        compose::Picture picture;  // empty on failure
        std::string error;
    };

    // `on_done` runs on a worker thread each time the jobs submitted so far
    // are all done (to wake the loop).
    // Pictures come through `cache` when there is one.
    PictureWorkers(int threads, std::function<void()> on_done, PictureCache* cache = nullptr);
    ~PictureWorkers();  // waits for the running jobs
    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;

    void submit(Job job);
    std::vector<Done> take_done();
    // Blocks until every submitted job is done (they are then in take_done()).
    void wait_idle();

  private:
    void work();

    std::function<void()> on_done_;
    PictureCache* cache_;
    std::mutex lock_;
    std::condition_variable wake_, idle_;
    std::deque<Job> queue_;
    std::vector<Done> done_;
    int busy_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace hrx
