#pragma once
// TDefinedStream: base of every farm data class. A node of an ownership tree whose children are
// found by class, with every published property persistent through object streams.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"

namespace tarvo::farm {

using platform::ClassInfo;
using platform::PropInfo;
using platform::PropKind;

class TDefinedStream;

// Comparison callbacks of the two child sorts (the context object is whatever the callable binds).
using TCompareItemsEvent = std::function<void(TDefinedStream* sender, TDefinedStream* child1,
                                              TDefinedStream* child2, bool& needSwap)>;
using TQuickCompareItemsEvent =
    std::function<int(TDefinedStream* sender, TDefinedStream* child1, TDefinedStream* child2)>;

class TDefinedStream : public platform::TComponent {
  TARVO_CLASS(TDefinedStream)
 public:
  explicit TDefinedStream(platform::TComponent* owner);
  ~TDefinedStream() override;

  TDefinedStream* Parent = nullptr;
  TCompareItemsEvent OnCompareItems;
  TQuickCompareItemsEvent OnQuickCompareItems;
  bool LoadError = false;

  // Hook run at the end of construction; no class overrides it.
  virtual void Initialize() {}
  virtual void SetParent(TDefinedStream* parent) { Parent = parent; }
  bool IsDesigning() const { return designing_; }
  virtual void BuildPropertyList();
  virtual void ClearProperties();
  virtual void SortByClassName();
  virtual void QuickSortByClassName();
  virtual void SortChildren();
  virtual void QuickSortChildren();
  virtual void ClearChildren();
  virtual void Reset();
  virtual void Delete();

  // The list built by the last BuildPropertyList (or ClearProperties): every published property
  // but "Name" and "Tag", ancestors' first.
  int PropertyCount();
  const PropInfo& PropertyInfo(int index);  // "Property index out of bounds"

  int ChildCount() const;
  TDefinedStream* GetChild(int index) const;

  TDefinedStream* AddChild(TDefinedStream* node);  // "New child can not be NIL.. Use AddNewChild"
  TDefinedStream* AddCopy(const TDefinedStream* source);
  TDefinedStream* AddNewChild(const ClassInfo& cls);
  TDefinedStream* AddNewChildByName(std::string_view className);
  template <class T>
  T* AddNewChild() {
    return static_cast<T*>(AddNewChild(T::StaticClass()));
  }

  // Deep copy through an in-memory stream: the destination's children are replaced.
  void Assign(const TDefinedStream& source);
  virtual void AssignTo(TDefinedStream& destination) const;

  // Persistence carriers (binary form signature "TPF0", and its text form). Every load first frees
  // the node's children; properties that the stream leaves out keep their values. Unknown
  // properties and classes are skipped and set LoadError (of the node being read at the time);
  // any other fault of the data raises platform::EError, keeping what was read before it.
  // SaveToStream replaces the content of `stream`; the root's component name is not stored.
  void SaveToStream(std::vector<uint8_t>& stream);
  void LoadFromStream(const std::vector<uint8_t>& stream);
  void SaveToFile(const std::string& fileName);
  void LoadFromFile(const std::string& fileName);
  void SaveToStrings(std::vector<std::string>& strings);
  void LoadFromStrings(const std::vector<std::string>& strings);
  void SaveToTextFile(const std::string& fileName);
  void LoadFromTextFile(const std::string& fileName);
  size_t SaveToBuffer(void* buffer, size_t size);  // "Destination buffer too small"
  size_t LoadFromBuffer(const void* buffer, size_t size);

  // The reader's error rule: true (handled, LoadError set) for an unknown property or class.
  bool ReaderError(const std::string& message);

 protected:
  void Notification(platform::TComponent* component, platform::Operation operation) override;

 private:
  // The class's shared list, once BuildPropertyList has run.
  const std::vector<const PropInfo*>* propertyList_ = nullptr;
  bool designing_ = false;

  // The children of one class, as a run of pointers to them: either a stretch of the owned list or
  // a list of the index's own. Valid while the owned list is unchanged.
  struct ChildRun {
    platform::TComponent* const* begin;
    size_t count;
  };
  // The answers given for the classes asked for, kept while the owned list has not changed since;
  // made when a node is asked for a second class, or its list is too long to walk. Model code asks
  // for the n-th month of a block thousands of times a run.
  struct ChildIndex;
  mutable std::unique_ptr<ChildIndex> childIndex_;
  // The last answer, checked before anything else: loops ask for one class many times running.
  mutable const ClassInfo* lastClass_ = nullptr;
  mutable uint64_t lastChanges_ = 0;
  mutable ChildRun lastRun_{nullptr, 0};
  ChildRun ChildrenOfClass(const ClassInfo& cls) const {
    if (lastClass_ == &cls && lastChanges_ == ComponentChanges()) return lastRun_;
    return IndexedChildrenOfClass(cls);
  }
  ChildRun IndexedChildrenOfClass(const ClassInfo& cls) const;
  ChildRun WorkOutChildrenOfClass(const ClassInfo& cls) const;
  friend int ChildCountOfClass(const TDefinedStream* parent, const ClassInfo& cls);
  friend TDefinedStream* ChildOfClass(const TDefinedStream* parent, const ClassInfo& cls, int index);
};

[[noreturn]] void RaiseChildIndexError(const TDefinedStream* parent, const ClassInfo& cls, int index);

// Registers TDefinedStream with the class registry; the library start-up calls it first.
void RegisterDefstreamClasses();

// Look-ups by class; the class argument includes its descendants.
inline int ChildCountOfClass(const TDefinedStream* parent, const ClassInfo& cls) {
  return static_cast<int>(parent->ChildrenOfClass(cls).count);
}
// Raises "Index out of bounds: <owner name>.<class name> (<index>)".
inline TDefinedStream* ChildOfClass(const TDefinedStream* parent, const ClassInfo& cls, int index) {
  const TDefinedStream::ChildRun children = parent->ChildrenOfClass(cls);
  if (index >= 0 && static_cast<size_t>(index) < children.count)
    return static_cast<TDefinedStream*>(children.begin[index]);
  RaiseChildIndexError(parent, cls, index);
}
void DeleteChildrenOfClasses(TDefinedStream* parent, std::initializer_list<const ClassInfo*> classes);
// Exchanges the child with the child at `index` of the same owner.
void SwapChildren(TDefinedStream* child, int index);

template <class T>
int ChildCountOfClass(const TDefinedStream* parent) {
  return ChildCountOfClass(parent, T::StaticClass());
}
template <class T>
T* ChildOfClass(const TDefinedStream* parent, int index) {
  return static_cast<T*>(ChildOfClass(parent, T::StaticClass(), index));
}
// The get-or-create pattern of single children.
template <class T>
T* GetOrCreate(TDefinedStream* parent) {
  if (ChildCountOfClass<T>(parent) >= 1) return ChildOfClass<T>(parent, 0);
  return parent->AddNewChild<T>();
}

}  // namespace tarvo::farm
