#pragma once

#include <wx/event.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <vector>

// The lifetime bookkeeping of one kind of short-lived, detached worker thread: which workers are
// alive, the window each one reports to (its owner) and, where the owner keeps one, the owner's
// slot naming the worker it started last.
//
// One lock guards all of it, so that an owner going away (DetachOwner) and a worker reporting
// (Finish) never overlap: nothing is queued to an owner after DetachOwner has returned, and no
// slot is written after its owner has gone. The owner must not write its slot itself.
//
// A worker enters in its constructor (Add) and leaves in its destructor (Remove), whether it ran
// or not; WaitForAll blocks until every worker has left (at exit, before what they use goes).
template <class Worker> class WorkerRegistry {
public:
    // The registry of this kind of worker. Never destroyed: a worker may still be finishing while
    // static objects go away.
    static WorkerRegistry& Instance() {
        static auto* registry = new WorkerRegistry;
        return *registry;
    }

    // A new worker for owner; the slot (when given) names it from now on.
    void Add(Worker* worker, wxEvtHandler* owner, Worker** slot = nullptr) {
        std::lock_guard<std::mutex> lock(mutex_);
        entries_.push_back({worker, owner, slot});
        if (slot)
            *slot = worker;
    }

    // The worker's run is over: its event goes to its owner, or is deleted when the owner has
    // gone, and the owner's slot no longer names it.
    void Finish(Worker* worker, wxEvent* event) {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& entry = *Find(worker);
        if (entry.owner)
            wxQueueEvent(entry.owner, event);
        else
            delete event;
        Release(entry);
    }

    // A report of a worker that goes on: queued to its owner, or deleted when the owner has gone.
    // Returns whether the owner is still there.
    bool Post(Worker* worker, wxEvent* event) {
        std::lock_guard<std::mutex> lock(mutex_);
        Entry& entry = *Find(worker);
        if (!entry.owner) {
            delete event;
            return false;
        }
        wxQueueEvent(entry.owner, event);
        return true;
    }

    // The worker is being deleted (after its run, or without one when it could not start).
    void Remove(Worker* worker) {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto it = Find(worker);
        Release(*it);
        entries_.erase(it);
        ended_.notify_all();
    }

    // The owner is going away: none of its workers will report to it or touch its slot, however
    // many are still running.
    void DetachOwner(wxEvtHandler* owner) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (Entry& entry : entries_) {
            if (entry.owner == owner) {
                entry.owner = nullptr;
                entry.slot = nullptr;
            }
        }
    }

    // Blocks until every worker has left.
    void WaitForAll() {
        std::unique_lock<std::mutex> lock(mutex_);
        ended_.wait(lock, [this] { return entries_.empty(); });
    }

    // How many workers exist right now.
    int Count() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return static_cast<int>(entries_.size());
    }

private:
    struct Entry {
        Worker* worker;
        wxEvtHandler* owner; // nullptr once detached
        Worker** slot;       // nullptr when the owner keeps none, is detached, or was let go
    };

    typename std::vector<Entry>::iterator Find(Worker* worker) {
        return std::find_if(entries_.begin(), entries_.end(),
                            [worker](const Entry& entry) { return entry.worker == worker; });
    }

    // Clears the slot if it still names the entry's worker, and forgets the slot.
    static void Release(Entry& entry) {
        if (entry.slot && *entry.slot == entry.worker)
            *entry.slot = nullptr;
        entry.slot = nullptr;
    }

    mutable std::mutex mutex_;
    std::condition_variable ended_;
    std::vector<Entry> entries_;
};
