#pragma once

/// Readies the software driver for draws before the game makes them. While a rehearsal is on, the draws of meshes are
/// not made: their program and state are noted, and threads of the rehearsal, each on a context of its own with no
/// window, make the same draws in the same state. The driver keeps on disk the code that it prepares for them, and
/// the game's own first draw of each finds it there instead of preparing it while a frame waits.
namespace Engine::gl::Rehearsal {

/// Whether a rehearsal can spare anything: the driver is a software one that keeps its code on disk, and a context
/// can be had without a window. Says why once, in the log, when it cannot.
bool IsPossible();
bool IsOn();

/// Rehearses the draws made while it lives, if asked to and possible.
class Scope {
public:
    explicit Scope(bool rehearse);
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;
    ~Scope();

private:
    bool wasOn;
};

/// Takes down the draw that is about to be made with what is bound, and hands it to the threads. Call it in place of
/// the draw while a rehearsal is on.
void Note();
/// Whether each draw that the threads make is remembered among the kept programs, so that a later run, whose driver
/// finds what it prepared for the draw in its cache on disk, counts it as made without handing it over again.
void RememberAcrossRuns(bool remember);
/// How many draws were noted so far, and how many of those the threads have made or given up.
int NotedCount();
int DoneCount();
/// While on, each draw that is made is compared with those that were noted, and counted if it differs from all.
void SetChecking(bool checking);
bool IsChecking();
/// Checks the draw that is about to be made.
void Check();
int UnrehearsedCount();
/// Lets the threads finish the draw in hand, drops the rest and waits for them; draws noted later start them again.
/// It must be done before the program ends: the driver's code generator takes its own parts down on the way out, which
/// would leave a thread in the middle of a draw without them. A last stop on the way out is only a fallback.
void Stop();
/// While held, the threads take no draws: for tests of what waits for them.
void Hold(bool hold);
/// Forgets which draws were handed over, so that each is handed over again: for a new run.
void Forget();
/// Rises each time the draws handed over are forgotten.
int Generation();

}  // namespace Engine::gl::Rehearsal
