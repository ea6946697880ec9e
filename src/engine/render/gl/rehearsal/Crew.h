#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/render/gl/rehearsal/Recipe.h"

namespace Engine::gl::Rehearsal {

/// The threads of the rehearsal and the draws that wait for them. Each thread makes one draw at a time, on a context of
/// its own, and ends when it has waited long for another; the main thread hands draws over and counts those done.
struct Crew {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Recipe> waiting;
    struct Worker {
        std::thread thread;
        /// It takes no more draws, and once finished its context is gone too, so that joining it waits for nothing.
        bool leaving = false;
        bool finished = false;
    };
    std::list<Worker> workers;  // guarded by the mutex, but for joining
    int idle = 0;
    bool stopping = false;
    bool held = false;
    std::string failure;
    std::atomic<bool> failed{false};
    /// Which of those handed over are made or given up, and how many from the first are, without a gap.
    std::vector<bool> finished;
    std::atomic<int> done{0};
    // Only for the main thread: what was handed over, so that each draw that the driver would tell apart goes once.
    std::set<std::string> keys;
    int noted = 0;
    bool failureLogged = false;

    Crew() = default;
    Crew(const Crew&) = delete;
    Crew& operator=(const Crew&) = delete;
    ~Crew() { Stop(); }

    void Stop();
    void Hand(Recipe recipe);
    /// Counts a draw as handed over and made at once, as an earlier run made it.
    void Skip();
    void Hold(bool hold);
    void Work(Worker& self);
    void Serve(Worker& self);
    /// With the mutex held.
    void Finish(int index);
    void DropWaiting();
    void GiveUp(std::string reason);
    /// Starts a thread if the draws waiting outnumber the idle ones; with the mutex held.
    void Staff();
    /// Takes out the threads that have finished, to be joined outside the lock; with the mutex held.
    std::list<Worker> TakeFinished();
};

/// The one crew, for the whole run of the program.
Crew& TheCrew();

}  // namespace Engine::gl::Rehearsal
