#pragma once
// Object arrays: lists of heap objects held by pointer. An array never deletes
// what it holds; the owner empties it with DeleteAll first, and an array that
// only refers to objects owned elsewhere is emptied with SetSize(0).
#include <cstddef>
#include <utility>
#include <vector>

// Base of every object kept in an object array.
class CObject {
public:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
    virtual ~CObject() = default;
};

class CItemArray : public CObject {
public:
    CItemArray() = default;
    // Copies would make two owners of the same elements.
    CItemArray(const CItemArray&) = delete;
    CItemArray& operator=(const CItemArray&) = delete;
    CItemArray(CItemArray&&) noexcept = default;
    CItemArray& operator=(CItemArray&&) noexcept = default;
    ~CItemArray() override = default;  // releases the pointer block only

    int GetSize() const { return static_cast<int>(items_.size()); }
    int GetUpperBound() const { return GetSize() - 1; }
    bool IsEmpty() const { return items_.empty(); }
    // Out-of-range reads give null rather than undefined behaviour.
    CObject* GetAt(int index) const {
        return index >= 0 && index < GetSize() ? items_[static_cast<std::size_t>(index)] : nullptr;
    }
    void SetAt(int index, CObject* item) {
        if (index >= 0 && index < GetSize()) items_[static_cast<std::size_t>(index)] = item;
    }
    void SetAtGrow(int index, CObject* item) {
        if (index < 0) return;
        if (index >= GetSize()) items_.resize(static_cast<std::size_t>(index) + 1, nullptr);
        items_[static_cast<std::size_t>(index)] = item;
    }
    int Add(CObject* item) {
        items_.push_back(item);
        return GetSize() - 1;
    }
    void InsertAt(int index, CObject* item) {
        if (index < 0) index = 0;
        if (index >= GetSize()) { SetAtGrow(index, item); return; }
        items_.insert(items_.begin() + index, item);
    }
    void RemoveAt(int index, int count = 1) {
        if (index < 0 || count <= 0 || index >= GetSize()) return;
        const int last = index + count > GetSize() ? GetSize() : index + count;
        items_.erase(items_.begin() + index, items_.begin() + last);
    }
    void RemoveAll() { SetSize(0); }
    void SetSize(int size) {
        if (size <= 0) {
            items_.clear();
            items_.shrink_to_fit();
        } else {
            items_.resize(static_cast<std::size_t>(size), nullptr);
        }
    }
    void Swap(int a, int b) {
        if (a >= 0 && b >= 0 && a < GetSize() && b < GetSize())
            std::swap(items_[static_cast<std::size_t>(a)], items_[static_cast<std::size_t>(b)]);
    }
    // Deletes every non-null element in ascending order, then empties the array.
    void DeleteAll();

    std::vector<CObject*>& Items() { return items_; }
    const std::vector<CObject*>& Items() const { return items_; }

private:
    std::vector<CObject*> items_;
};

// A typed view of CItemArray: same storage and ownership rule, typed access.
template <typename T>
class TItemArray : public CItemArray {
public:
    T* GetAt(int index) const { return static_cast<T*>(CItemArray::GetAt(index)); }
    T* operator[](int index) const { return GetAt(index); }
    int Add(T* item) { return CItemArray::Add(item); }
    void SetAt(int index, T* item) { CItemArray::SetAt(index, item); }
    void SetAtGrow(int index, T* item) { CItemArray::SetAtGrow(index, item); }
    void InsertAt(int index, T* item) { CItemArray::InsertAt(index, item); }
};

// One integer carried as an object (team numbers, draws kept in a list).
class CIntItem : public CObject {
public:
    int Value = 0;
};

class CPlayer;
class CCoach;
class CTeam;
class CScreenButton;

using CPlayerArray = TItemArray<CPlayer>;
using CCoachArray = TItemArray<CCoach>;
using CTeamList = TItemArray<CTeam>;
using CScreenButtonArray = TItemArray<CScreenButton>;
using CIntItemArray = TItemArray<CIntItem>;
