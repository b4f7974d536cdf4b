#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tessaly::Swishvale::Data {
struct IIncreaseTaskProgressData;
struct TaskData;
enum class TaskSubType : int;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Processors {

// Where a processor finds the tasks it holds: the mission module's live list, by id. The list
// grows and shrinks (its elements move), so a processor keeps ids, never addresses.
class ITaskSource {
public:
    virtual ~ITaskSource() = default;
    // The active task with that id (the first one), or nullptr when none is active.
    virtual Data::TaskData* FindActiveTask(std::string_view id) = 0;
};

// Holds the active missions of its kinds of progress and applies reports to them. Owned by the
// mission module, which is also its task source and so outlives nothing the processor reads.
class TaskProcessor {
public:
    virtual ~TaskProcessor() = default;
    TaskProcessor(const TaskProcessor&) = delete;
    TaskProcessor& operator=(const TaskProcessor&) = delete;

    void Build() { OnBuild(); }
    void Begin() { OnBegin(); }
    void ReBegin() { OnReBegin(); }
    // Holds the task unless one of its id is held already (the first stays) or it is not of this
    // processor's kinds (logged).
    void SetTask(const Data::TaskData& task) { OnSetTask(task); }
    void End() { OnEnd(); }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }
    void Register() { OnAddEvents(); }
    void UnRegister() { OnRemoveEvents(); }

    // Lets go of the task of that id (a mission that ended), so a later task of the id is held.
    void DropTask(std::string_view id);
    // The ids held, in the order they were handed.
    const std::vector<std::string>& ActiveTaskList() const { return _activeTaskList; }

    // Applies a report given as its interface: it must be this processor's record (the module
    // routes by sub type); any other record is logged and lost.
    virtual void IncreaseTaskProgress(const Data::IIncreaseTaskProgressData& report) = 0;

    // The processor's own name, for log lines.
    const char* Name() const { return _name; }

protected:
    TaskProcessor(const char* name, ITaskSource& source) : _name(name), _source(source) {}

    virtual void OnBuild() = 0;
    virtual void OnBegin() = 0;
    virtual void OnReBegin() = 0;
    virtual void OnSetTask(const Data::TaskData& task) = 0;
    virtual void OnEnd() = 0;
    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;

    // Whether a task of this sub type belongs here.
    virtual bool Holds(Data::TaskSubType subType) const = 0;

    // The hooks every processor shares: Build empties the list, SetTask appends as described.
    void ClearTasks() { _activeTaskList.clear(); }
    void HoldTask(const Data::TaskData& task);
    // Calls `apply` with each held task that is active and InProgress, in list order.
    template <typename F>
    void ForEachInProgress(F&& apply);
    // Logs a report that is not this processor's record.
    void RefuseReport(const Data::IIncreaseTaskProgressData& report) const;

private:
    Data::TaskData* Find(const std::string& id) { return _source.FindActiveTask(id); }
    bool IsInProgress(const Data::TaskData& task) const;

    const char* _name;
    ITaskSource& _source;
    std::vector<std::string> _activeTaskList;
};

template <typename F>
void TaskProcessor::ForEachInProgress(F&& apply) {
    for (const std::string& id : _activeTaskList) {
        Data::TaskData* task = Find(id);
        if (task != nullptr && IsInProgress(*task)) apply(*task);
    }
}

}  // namespace Tessaly::Swishvale::Application::Processors
