#pragma once
// The reset steps of the program's statics. Every class that keeps state in statics (static members,
// shared instances, weak `single` handles, file-scope variables of its .cpp) has one
// `static void resetStatics()` that puts all of them back to their program-start values, and
// registers it right after the class in its header:
//
//     class ShareClass { ... static void resetStatics(); };
//     WORDGAME_RESET_STATICS(ShareClass);
//
// `resetAll` runs every registered step. The test harness runs it around each test, so every test
// starts as a fresh run of the program and a new static is covered once its class registers.
//
// The registration sits in the header, not in the .cpp, because the libraries are static archives:
// a program takes a .cpp only when it calls into it, yet it can touch a class's inline statics
// without that. Each file that includes the header asks for `resetStatics`, which brings the
// class's .cpp, and with it the step, into every program that can touch the statics. A step resets
// its own class only and must not depend on the order of the steps.
//
// A few statics stand for the machine the program runs on rather than for the program: the phone,
// the wall clock, where the data and asset folders are. They register with
// WORDGAME_RESET_MACHINE_STATICS and keep their values through `resetProgram`, which is the next run
// of the program on the same machine (a test that quits and starts the app again).
//
// `Engine::current` is no step: it follows the life of the engine, which its owner ends.
namespace engine {

class StaticState {
  public:
    using Step = void (*)();
    enum class Scope { Program, Machine };

    // Adds a step; true, so that the registration can initialise a namespace-scope constant.
    static bool add(Step step, Scope scope = Scope::Program);
    // Runs every registered step: a new process on a fresh machine.
    static void resetAll();
    // Runs the program's steps only.
    static void resetProgram();
};

}  // namespace engine

// Registers `Class::resetStatics` once per program at static initialisation (at namespace scope,
// in the namespace of `Class`, after its definition).
#define WORDGAME_RESET_STATICS_IN(Class, scope) \
    inline const bool resetStaticsRegistered##Class = ::engine::StaticState::add(&Class::resetStatics, scope)
#define WORDGAME_RESET_STATICS(Class) WORDGAME_RESET_STATICS_IN(Class, ::engine::StaticState::Scope::Program)
#define WORDGAME_RESET_MACHINE_STATICS(Class) \
    WORDGAME_RESET_STATICS_IN(Class, ::engine::StaticState::Scope::Machine)
