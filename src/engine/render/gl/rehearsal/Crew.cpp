#include "engine/render/gl/rehearsal/Crew.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/render/gl/ProgramStore.h"
#include "engine/render/gl/rehearsal/OwnContext.h"
#include "engine/render/gl/rehearsal/Stage.h"

namespace Engine::gl::Rehearsal {
namespace {

/// Each thread prepares one draw at a time, and the driver's preparing of one cannot be shared out. Each also holds,
/// on its context until it ends, the code that it had prepared and the compiler's working memory: with three, the peak
/// of a run was 9 MB higher and a first start, its shader cache empty, 0.3 s quicker.
constexpr int threadCount = 2;
/// A thread with nothing to draw for this long ends, and a new one starts when there is more. The last to end takes the
/// display without a window down with it, so that home's first frames, which come about a second after its draws,
/// find all that memory given back.
constexpr auto idleTime = std::chrono::milliseconds(500);

}  // namespace

Crew& TheCrew() {
    static Crew crew;
    return crew;
}

void Crew::Work(Worker& self) {
    try {
        Serve(self);
    } catch (const std::exception& error) {
        const std::scoped_lock lock(mutex);
        self.leaving = true;
        GiveUp(error.what());
    }
    const std::scoped_lock lock(mutex);
    self.finished = true;
}

void Crew::Serve(Worker& self) {
    const OwnContext context;
    Stage stage;
    std::unique_lock lock(mutex);
    while (!stopping && !failed) {
        ++idle;
        const bool woken = wake.wait_for(lock, idleTime, [&] { return stopping || (!held && !waiting.empty()); });
        --idle;
        if (!woken || stopping) break;
        const Recipe recipe = std::move(waiting.front());
        waiting.pop_front();
        lock.unlock();
        try {
            stage.Draw(recipe);
            if (!recipe.mark.empty()) ProgramStore::Mark(recipe.mark);
        } catch (...) {
            lock.lock();
            Finish(recipe.index);
            throw;
        }
        lock.lock();
        Finish(recipe.index);
    }
    self.leaving = true;
}

void Crew::GiveUp(std::string reason) {
    failure = std::move(reason);
    failed = true;
    DropWaiting();
}

void Crew::Finish(int index) {
    finished[static_cast<std::size_t>(index)] = true;
    int first = done;
    while (first < std::ssize(finished) && finished[static_cast<std::size_t>(first)]) ++first;
    done = first;
}

void Crew::DropWaiting() {
    for (const Recipe& recipe : waiting) Finish(recipe.index);
    waiting.clear();
}

std::list<Crew::Worker> Crew::TakeFinished() {
    std::list<Worker> ended;
    for (auto worker = workers.begin(); worker != workers.end();) {
        const auto next = std::next(worker);
        if (worker->finished) ended.splice(ended.end(), workers, worker);
        worker = next;
    }
    return ended;
}

void Crew::Staff() {
    const auto staying = std::ranges::count(workers, false, &Worker::leaving);
    if (held || idle >= std::ssize(waiting) || staying >= threadCount) return;
    Worker& worker = workers.emplace_back();
    try {
        worker.thread = std::thread([this, &worker] { Work(worker); });
    } catch (const std::system_error& error) {
        workers.pop_back();
        // The threads there are take the draws in turn; with none, nothing would ever take them.
        if (staying == 0) GiveUp(fmt::format("no thread can be started ({})", error.what()));
    }
}

void Crew::Hand(Recipe recipe) {
    std::list<Worker> ended;
    {
        const std::scoped_lock lock(mutex);
        recipe.index = static_cast<int>(finished.size());
        finished.push_back(false);
        if (failed || stopping) return Finish(recipe.index);
        waiting.push_back(std::move(recipe));
        // The threads that ended for want of work are joined, outside the lock.
        ended = TakeFinished();
        Staff();
        wake.notify_one();
    }
    for (Worker& worker : ended) worker.thread.join();
}

void Crew::Skip() {
    const std::scoped_lock lock(mutex);
    finished.push_back(true);
    Finish(static_cast<int>(finished.size()) - 1);
}

void Crew::Hold(bool hold) {
    {
        const std::scoped_lock lock(mutex);
        held = hold;
        // Those that were there may have ended meanwhile, for want of draws that they were not let to take.
        for (auto wanted = std::ssize(waiting) - idle; !held && !failed && wanted > 0; --wanted) Staff();
    }
    wake.notify_all();
}

void Crew::Stop() {
    std::list<Worker> all;
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        DropWaiting();
        all.splice(all.end(), workers);
    }
    wake.notify_all();
    for (Worker& worker : all) worker.thread.join();
    const std::scoped_lock lock(mutex);
    stopping = false;
}

}  // namespace Engine::gl::Rehearsal
