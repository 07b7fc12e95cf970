#pragma once
// Flip-book animation: a sequence of frames of which exactly one is shown,
// the others moved aside by the hiding displacement rule; stepping hides the
// current frame and shows the next. A set switches whole sequences as its
// frames. Sequences refer to scene objects and own none of them.
//
// States: uninitialised; empty (every operation does nothing or answers
// false); shown at a frame; hidden plainly (lastFrameHidden) or hidden in save
// mode (isSaved: the next show brings back the frame that was current,
// whatever number it is asked for).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "scene_helpers/FrameAnimFrame.h"

namespace game::FrameAnim {

class ClasstypeFrames {
public:
    ClasstypeFrames() = default;
    ClasstypeFrames(const ClasstypeFrames&) = default;
    ClasstypeFrames& operator=(const ClasstypeFrames&) = default;
    virtual ~ClasstypeFrames() = default;

    void Show(int number) { EnactShow(number, false); }
    void Show() { EnactShow(isHiddenSaved ? currentIndex : 0, false); }
    void ShowFirst() { EnactShow(0, false); }
    void ShowNormal() { EnactShow(0, false); }
    void ShowPressed() { EnactShow(1, false); }
    void ShowLast() { EnactShow(m_length - 1, false); }
    void ShowIfHas(int number);
    void ShowIfHas(int number, int backupNumber);
    void EnactShow(int number, bool preverified);
    void Hide();
    void Next() { Shift(1); }
    void Next(int skipping) { Shift(skipping + 1); }
    void Previous() { Shift(-1); }
    void Previous(int skipping) { Shift(-(skipping + 1)); }
    void Shift(int by);
    bool CheckIfVisible();
    bool isLast() { return Query(true); }
    bool isFirst() { return Query(false); }
    bool Query(bool isLast);
    void SetSaveHidden(bool on) { isHiddenSaved = on; }

    bool IsHidden() const { return m_isHidden; }
    void SetIsHidden(bool hidden) { m_isHidden = hidden; }
    bool IsShown() const { return !m_isHidden; }
    int Length() const { return m_length; }
    void SetLength(int length) { m_length = length; }
    int LengthSansBlank() const { return m_lengthSansBlank; }
    void SetLengthSansBlank(int length) { m_lengthSansBlank = length; }
    bool isNotEmpty() const { return !isEmpty; }
    bool isNotInitialized() const { return !isInitialized; }

protected:
    static constexpr const char* parentClassName = "Frame(Sequence/SequenceSet ParentClass)";

    // The frame operations each kind of sequence supplies.
    virtual void ShowEntry(int number);
    virtual void HideEntry(int number);
    virtual bool IsVisibleEntry(int number);
    void LogNotInitialized(std::string_view function, std::string_view className = parentClassName) const;
    bool InRange(int number) const { return number >= 0 && number < m_length; }

    bool m_isHidden = false;
    int m_length = 0;
    int m_lengthSansBlank = 0;
    bool isHiddenSaved = false;
    bool isEmpty = false;
    bool isInitialized = false;
    bool hasLooped = false;
    bool hasBlank = false;
    int currentIndex = -1;
    bool isSaved = false;
    bool lastFrameHidden = false;
};

class Sequence : public ClasstypeFrames {
public:
    Sequence() = default;
    explicit Sequence(const std::vector<engine::Ref<engine::Transform>>& transforms) {
        InitializeSequence(transforms, false, 0, 0);
    }
    Sequence(bool startHidden, const std::vector<engine::Ref<engine::Transform>>& transforms) {
        InitializeSequence(transforms, startHidden, 0, 0);
    }
    Sequence(int startAt, const std::vector<engine::Ref<engine::Transform>>& transforms) {
        InitializeSequence(transforms, false, startAt, 0);
    }
    Sequence(bool startHidden, int blankFrames,
             const std::vector<engine::Ref<engine::Transform>>& transforms) {
        InitializeSequence(transforms, startHidden, 0, blankFrames);
    }
    Sequence(int startAt, int blankFrames, const std::vector<engine::Ref<engine::Transform>>& transforms) {
        InitializeSequence(transforms, false, startAt, blankFrames);
    }
    // The same over components or scene objects, converted to their transforms.
    template <class H>
    explicit Sequence(const std::vector<H>& components) : Sequence(ToTransforms(components)) {}
    template <class H>
    Sequence(bool startHidden, const std::vector<H>& components)
        : Sequence(startHidden, ToTransforms(components)) {}
    template <class H>
    Sequence(int startAt, const std::vector<H>& components) : Sequence(startAt, ToTransforms(components)) {}
    template <class H>
    Sequence(bool startHidden, int blankFrames, const std::vector<H>& components)
        : Sequence(startHidden, blankFrames, ToTransforms(components)) {}
    template <class H>
    Sequence(int startAt, int blankFrames, const std::vector<H>& components)
        : Sequence(startAt, blankFrames, ToTransforms(components)) {}

    void InitializeSequence(const std::vector<engine::Ref<engine::Transform>>& transforms, bool startHidden,
                            int startAt, int blankFrames);
    bool IsntBlank(int number) const { return !hasBlank || number < m_lengthSansBlank; }
    int GetCurrentIndex() const { return currentIndex; }
    engine::Ref<engine::Transform> GetCurrentRoot() const;
    void UpdateAlternate();
    void Clear();
    engine::Asset<engine::Material> Retexture(const engine::Asset<engine::Texture>& newTexture,
                                              bool useSharedMaterials = false,
                                              engine::Asset<engine::Material> lastMaterialRetextured = {});

    const std::vector<Frame>& entries() const { return m_entries; }
    // Room for `count` frames, for a sequence made ahead.
    void ReserveFrames(size_t count) { m_entries.reserve(count); }

protected:
    void ShowEntry(int number) override;
    void HideEntry(int number) override;
    bool IsVisibleEntry(int number) override;

private:
    bool IsRealFrame(int number) const {
        return number >= 0 && number < static_cast<int>(m_entries.size()) && IsntBlank(number);
    }
    std::vector<Frame> m_entries;
};

class SequenceSet : public ClasstypeFrames {
public:
    using SequenceList = std::vector<std::shared_ptr<Sequence>>;
    using ComponentRows = std::vector<std::vector<engine::Ref<engine::Transform>>>;

    explicit SequenceSet(const SequenceList& sequences) { InitializeSequenceSet(sequences, false, 0, 0); }
    SequenceSet(bool startHidden, const SequenceList& sequences) {
        InitializeSequenceSet(sequences, startHidden, 0, 0);
    }
    SequenceSet(int startAtSequence, const SequenceList& sequences) {
        InitializeSequenceSet(sequences, false, startAtSequence, 0);
    }
    SequenceSet(int startAtSequence, int startAtFrame, const SequenceList& sequences) {
        InitializeSequenceSet(sequences, false, startAtSequence, startAtFrame);
    }
    explicit SequenceSet(const ComponentRows& sequenceFrames)
        : SequenceSet(ToSequenceArray(sequenceFrames)) {}
    SequenceSet(bool startHidden, const ComponentRows& sequenceFrames)
        : SequenceSet(startHidden, ToSequenceArray(sequenceFrames)) {}
    SequenceSet(int startAtSequence, const ComponentRows& sequenceFrames)
        : SequenceSet(startAtSequence, ToSequenceArray(sequenceFrames)) {}
    SequenceSet(int startAtSequence, int startAtFrame, const ComponentRows& sequenceFrames)
        : SequenceSet(startAtSequence, startAtFrame, ToSequenceArray(sequenceFrames)) {}

    // One new sequence per row, shown on its frame 0.
    static SequenceList ToSequenceArray(const ComponentRows& sequenceFrames);
    void InitializeSequenceSet(const SequenceList& sequences, bool startHidden, int startAtSequence,
                               int startAtFrame);

    void NextFrame() { ShiftFrame(1); }
    void NextFrame(int skipping) { ShiftFrame(skipping + 1); }
    void PreviousFrame() { ShiftFrame(-1); }
    void PreviousFrame(int skipping) { ShiftFrame(-(skipping + 1)); }
    void ShiftFrame(int by);
    // -1 stands for the current sequence's last frame.
    void ShowFrame(int number) { AccessFrame(number); }
    void AccessFrame(int number);
    void ShowFirstFrame() { AccessFrame(0); }
    void ShowLastFrame() { AccessFrame(-1); }
    bool CheckIfLastFrame() { return QueryFrame(true); }
    bool CheckIfFirstFrame() { return QueryFrame(false); }
    bool QueryFrame(bool isLast);
    int GetCurrentFrameIndex() const;
    int GetCurrentSequenceIndex() const { return currentIndex; }
    engine::Asset<engine::Material> Retexture(const engine::Asset<engine::Texture>& newTexture,
                                              bool useSharedMaterials = false,
                                              engine::Asset<engine::Material> lastMaterialRetextured = {});

    const SequenceList& entries() const { return m_entries; }

protected:
    void ShowEntry(int number) override;
    void HideEntry(int number) override;
    bool IsVisibleEntry(int number) override;

private:
    Sequence* Current() const;
    SequenceList m_entries;
};

// The frame order of a SequenceAuto: the number after the name prefix.
struct NumberedTransform {
    static constexpr int ammountToAddToUnnumbered = 10000;
    int Number;
    engine::Ref<engine::Transform> Transform;
    bool IsNegative;
};

// A sequence over the descendants of a parent whose names begin with a
// prefix (any case), ordered by the number after it.
class SequenceAuto : public Sequence {
public:
    static constexpr const char* defaultSwitchNameStart = "state";
    SequenceAuto(const engine::Ref<engine::Transform>& parentTransform,
                 std::string_view switchNameStart = defaultSwitchNameStart) {
        Collect(parentTransform, switchNameStart);
    }
    // Not yet collected: for sequences made ahead, which Collect sets up.
    SequenceAuto() = default;
    // Makes this the sequence a new one over parentTransform would be,
    // keeping the storage of its frames (a tile's switches are collected
    // afresh each time it is shown).
    void Collect(const engine::Ref<engine::Transform>& parentTransform,
                 std::string_view switchNameStart = defaultSwitchNameStart);
};

// Makes `held` the sequence over parentTransform: the one it holds, else
// one of the sequences made ahead (a batch, with room for a few frames
// each, on the first call, as a level is built), else a new one. Pooled
// tiles shown for the first time during a run then allocate nothing.
void CollectInto(std::unique_ptr<SequenceAuto>& held, const engine::Ref<engine::Transform>& parentTransform,
                 std::string_view switchNameStart = SequenceAuto::defaultSwitchNameStart);

}  // namespace game::FrameAnim
