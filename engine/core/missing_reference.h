#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// Thrown when code reaches through a reference whose target is absent (never set, or destroyed).
// The engine catches it around every callback, reports it once and goes on with the next callback.
class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// Thrown by a reach through a collaborator whose absence has been reported already: the callback
// ends as for any absent reference, and the log keeps the one line it has.
class ReportedAbsence : public MissingReference {
public:
    ReportedAbsence() : MissingReference("reported already") {}
};

// The first absence of a collaborator throws a MissingReference, which the engine reports with the
// component, its object's path and the callback; every later one throws quietly.
class AbsenceReport {
public:
    [[noreturn]] void raise(const std::string& what) const {
        if (reported_) throw ReportedAbsence();
        reported_ = true;
        throw MissingReference(what);
    }

private:
    mutable bool reported_ = false;
};

}  // namespace engine
