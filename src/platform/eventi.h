#pragma once
// Letting pending events through during a long job: often enough that the window repaints,
// a key press reaches it and the progress shows (ten times a second), seldom enough that
// painting does not become the job's main cost (a month of several hundred logs handles a
// log in a few milliseconds; painting the window costs about as much).

#include <QElapsedTimer>

namespace velk {

class PassoEventi {
public:
    // Pending events pass at the first call and then at most every `intervalloMs`.
    explicit PassoEventi(int intervalloMs = 100) : intervallo_(intervalloMs) {}
    void forse();
    // Lets them through now, whatever the interval.
    void sempre();

private:
    QElapsedTimer ultimo_;
    int intervallo_;
};

}  // namespace velk
