#include "platform/sdl/picture_workers.hpp"

// Under AddressSanitizer the heap is the sanitizer's, not glibc's.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
#define HRX_TRIM_HEAP 1
#include <malloc.h>
#endif

#include <utility>

#include "platform/imaging/picture_cache.hpp"

namespace hrx {

PictureWorkers::PictureWorkers(int threads, std::function<void()> on_done, PictureCache* cache)
    : on_done_(std::move(on_done)), cache_(cache) {
    for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { work(); });
}

// Drops the jobs not yet begun. A decode under way still finishes and calls on_done_, so whatever
// that callback uses must outlive the join.
PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (auto& t : threads_) t.join();
}

void PictureWorkers::submit(Job job) {
    {
        std::lock_guard guard(lock_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

std::vector<PictureWorkers::Done> PictureWorkers::take_done() {
    std::lock_guard guard(lock_);
    return std::exchange(done_, {});
}

void PictureWorkers::wait_idle() {
    std::unique_lock guard(lock_);
    idle_.wait(guard, [this] { return queue_.empty() && busy_ == 0; });
}

void PictureWorkers::work() {
    for (;;) {
        Job job;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
        }
        Done d{job.id, {}, {}};
        d.picture = cached_picture(cache_, job.path, job.width, job.height, d.error);
        bool drained = false;
        {
            std::lock_guard guard(lock_);
            done_.push_back(std::move(d));
            --busy_;
            drained = queue_.empty() && busy_ == 0;
        }
        // A picture is drawn only with all the others its frame needs, so
        // the loop has nothing to do before the last.
        if (!drained) continue;
#ifdef HRX_TRIM_HEAP
        // The rasterisers' scratch goes back to the system, once a batch is
        // done: after every job it would be pages the next one faults in.
        malloc_trim(0);
#endif
        idle_.notify_all();
        if (on_done_) on_done_();
    }
}

}  // namespace hrx
