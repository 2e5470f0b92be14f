// Work that may wait on a server, run beside the event loop: on a thread of its own, with its
// result handed back to the GUI thread.
#pragma once

#include <QCoreApplication>
#include <QMetaObject>
#include <QPointer>
#include <functional>
#include <thread>

namespace pf {

// Runs `work` on a new thread; `done` then runs on the GUI thread with its result, unless
// `context` is gone by then. Nothing ever waits for the thread: one that a server holds ends on
// its own, or with the process.
template <typename Result>
void runInBackground(QObject* context, std::function<Result()> work,
                     std::function<void(Result)> done) {
    std::thread([work = std::move(work), done = std::move(done),
                 guard = QPointer<QObject>(context)]() mutable {
        Result result = work();
        if (QCoreApplication* application = QCoreApplication::instance()) {
            QMetaObject::invokeMethod(
                application,
                [guard, done = std::move(done), result = std::move(result)]() mutable {
                    if (guard) done(std::move(result));
                },
                Qt::QueuedConnection);
        }
    }).detach();
}

}  // namespace pf
