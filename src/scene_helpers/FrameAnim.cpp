/*
 * Shows one frame at a time out of an indexed list, and does the same one level up for a list of
 * sequences. ClasstypeFrames keeps the index, the hidden flags and the switching rules, and
 * reaches the frames through ShowEntry, HideEntry and IsVisibleEntry, which Sequence and
 * SequenceSet supply. Initialization has to come first: before it, Hide, Shift and the queries log
 * an error, while an initialized but empty list ignores them silently. SequenceAuto fills its
 * sequence from a transform's subtree by name prefix, and CollectInto hands out such objects from
 * a stock made on first use.
 */
#include "scene_helpers/FrameAnim.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/ErrorStrings.h"
#include "numeric/MathUtilsIndexing.h"
#include "scene_helpers/TransformUtilsFind.h"

namespace game::FrameAnim {

namespace {
constexpr const char* framesParentClass = "Frames Parent Class";

void LogShowOutOfRange(int number, int length) {
    Debuger::LogError(ErrorStrings::ValueOutOfRange(number, "Show(number)", length - 1));
}

// A start frame outside the frames would leave no frame shown and index past
// the end: it wraps into range, with the out-of-range text logged.
int CheckedStart(int startAt, int count, std::string_view name) {
    // count must be above 0; both initializers return early on an empty list before they get here.
    if (startAt >= 0 && startAt < count) return startAt;
    Debuger::LogError(ErrorStrings::ValueOutOfRange(startAt, name, count - 1));
    return MathUtils::Indexed(startAt, count);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    // The length check keeps the loop inside text. An empty prefix matches every name.
    if (text.size() < prefix.size()) return false;
    // The casts matter: std::tolower is undefined for negative char values other than EOF.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) !=
            std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}
}  // namespace

// ---- ClasstypeFrames ----
void ClasstypeFrames::ShowEntry(int) {
    // Reached only when a derived class does not supply its own version, so it reports that
    // instead of failing silently.
    Debuger::LogError(ErrorStrings::FunctionNotOverriden("ShowEntry", framesParentClass));
}
void ClasstypeFrames::HideEntry(int) {
    Debuger::LogError(ErrorStrings::FunctionNotOverriden("HideEntry", framesParentClass));
}
bool ClasstypeFrames::IsVisibleEntry(int) {
    Debuger::LogError(ErrorStrings::FunctionNotOverriden("IsVisibleEntry", framesParentClass));
    return false;
}

void ClasstypeFrames::LogNotInitialized(std::string_view function, std::string_view className) const {
    Debuger::LogError(ErrorStrings::FunctionNotInitialized(function, className));
}

void ClasstypeFrames::ShowIfHas(int number) {
    // An out-of-range number is dropped without a log, unlike in EnactShow.
    if (isInitialized && !isEmpty && InRange(number)) EnactShow(number, true);
}

void ClasstypeFrames::ShowIfHas(int number, int backupNumber) {
    // Only number is tested here; a backupNumber out of range is still caught and logged by
    // EnactShow.
    if (isInitialized && !isEmpty) EnactShow(InRange(number) ? number : backupNumber, true);
}

void ClasstypeFrames::EnactShow(int number, bool preverified) {
    // preverified skips just this state check. The range check below runs for every caller.
    if (!preverified && (!isInitialized || isEmpty)) return;
    if (!InRange(number)) {
        LogShowOutOfRange(number, m_length);
        return;
    }
    if (isSaved) {
        // A hide in save mode remembers its frame: that one comes back, not
        // the number asked for.
        isSaved = false;
        ShowEntry(currentIndex);
        m_isHidden = false;
        return;
    }
    // After a Hide all entries are already hidden, so only the flag needs clearing. Otherwise the
    // old frame is hidden first, except when it is the one asked for.
    if (m_isHidden)
        m_isHidden = false;
    else if (number != currentIndex)
        HideEntry(currentIndex);
    ShowEntry(number);
    lastFrameHidden = false;
    currentIndex = number;
}

void ClasstypeFrames::Hide() {
    if (!isInitialized) {
        LogNotInitialized("Hide");
        return;
    }
    if (isEmpty || m_isHidden) return;
    // Hides every entry and not just the current one, so frames switched on from elsewhere go too.
    // currentIndex stays, and Shift counts on from it.
    for (int i = 0; i < m_length; ++i) HideEntry(i);
    m_isHidden = true;
    // With isHiddenSaved set, the next EnactShow brings back the current frame whatever number it
    // gets. Without it, lastFrameHidden tells Shift that there is nothing left to hide.
    if (isHiddenSaved)
        isSaved = true;
    else
        lastFrameHidden = true;
}

void ClasstypeFrames::Shift(int by) {
    if (!isInitialized) {
        LogNotInitialized("Next");
        return;
    }
    if (isEmpty) return;
    if (!lastFrameHidden) HideEntry(currentIndex);
    // Moves on from currentIndex even while hidden: a sequence that starts hidden at 0 shows frame
    // 1 after Shift(1).
    currentIndex += by;
    if (currentIndex < 0 || currentIndex >= m_length) {
        // Leaving the range at either end sets the flag, and nothing in this function clears it.
        // With 4 frames, stepping 2 on from index 3 gives 5, which wraps to 1.
        hasLooped = true;
        currentIndex = MathUtils::Indexed(currentIndex, m_length);
    }
    ShowEntry(currentIndex);
    lastFrameHidden = false;
    m_isHidden = false;
}

bool ClasstypeFrames::CheckIfVisible() {
    if (!isInitialized) {
        LogNotInitialized("isVisible");
        return false;
    }
    // Asks the entry itself, so a frame switched off from elsewhere counts as not visible.
    if (!isEmpty && !m_isHidden) return IsVisibleEntry(currentIndex);
    return false;
}

bool ClasstypeFrames::Query(bool last) {
    if (!isInitialized) {
        LogNotInitialized("isLast");
        return false;
    }
    if (isEmpty || m_isHidden) return false;
    // m_length includes blank frames, so with blanks the last position is a blank one. A hidden
    // list is neither at its first nor at its last frame.
    return last ? m_length == currentIndex + 1 : currentIndex == 0;
}

// ---- Sequence ----
void Sequence::InitializeSequence(const std::vector<engine::Ref<engine::Transform>>& transforms,
                                  bool startHidden, int startAt, int blankFrames) {
    isEmpty = true;
    m_entries.clear();
    const bool anyUsable =
        std::any_of(transforms.begin(), transforms.end(), [](const auto& t) { return bool(t); });
    // A list without a single usable transform still counts as initialized: later calls then do
    // nothing, where an uninitialized sequence would log errors.
    if (!anyUsable) {
        m_isHidden = false;
        currentIndex = -1;
        isInitialized = true;
        return;
    }
    isEmpty = false;
    // Null transforms among usable ones keep their slot, so frame numbers match positions in the
    // list passed in.
    m_length = static_cast<int>(transforms.size());
    if (startHidden) {
        m_isHidden = true;
        lastFrameHidden = true;
        currentIndex = 0;
    } else {
        currentIndex = CheckedStart(startAt, m_length, "startAt");
    }
    m_entries.reserve(transforms.size());
    for (int i = 0; i < m_length; ++i)
        m_entries.emplace_back(startHidden || i != currentIndex, TransformUtils::Subject(transforms[i]));
    // Blanks extend m_length but not m_entries, so this must follow the loop above, which indexes
    // transforms up to m_length. With 3 frames and 2 blanks the length is 5, and indexes 3 and 4
    // show nothing.
    if (blankFrames >= 1) {
        m_lengthSansBlank = m_length;
        hasBlank = true;
        m_length += blankFrames;
    }
    isInitialized = true;
}

void Sequence::ShowEntry(int number) {
    // The guard is what makes blank frames work: their index is valid for the base class but has
    // no entry behind it.
    if (IsRealFrame(number)) m_entries[number].Show();
}
void Sequence::HideEntry(int number) {
    if (IsRealFrame(number)) m_entries[number].Hide();
}
bool Sequence::IsVisibleEntry(int number) {
    return IsRealFrame(number) && m_entries[number].CheckIfVisible();
}

engine::Ref<engine::Transform> Sequence::GetCurrentRoot() const {
    return IsRealFrame(currentIndex) ? m_entries[currentIndex].GetRoot() : engine::Ref<engine::Transform>();
}

void Sequence::UpdateAlternate() {
    if (!IsRealFrame(currentIndex)) return;
    // Gives the other frames the rotation of the current one, so that the next switch does not
    // jump to an old angle. On a blank frame there is no rotation to copy.
    const auto rotation = m_entries[currentIndex].GetRotation();
    for (int i = 0; i < static_cast<int>(m_entries.size()); ++i)
        if (i != currentIndex) m_entries[i].RotateTo(rotation);
}

void Sequence::Clear() {
    // Frames are cleared before the list drops them. With isInitialized off, Hide and Shift log an
    // error until the sequence is initialized again.
    for (auto& frame : m_entries) frame.Clear();
    m_entries.clear();
    isInitialized = false;
    m_isHidden = false;
    currentIndex = -1;
}

engine::Asset<engine::Material> Sequence::Retexture(const engine::Asset<engine::Texture>& newTexture,
                                                    bool useSharedMaterials,
                                                    engine::Asset<engine::Material> lastMaterialRetextured) {
    // The material returned for one frame is passed on to the next, so the order of frames matters
    // and the caller gets the last result, or its own argument if there are no frames.
    for (auto& frame : m_entries)
        lastMaterialRetextured = frame.Retexture(newTexture, useSharedMaterials, lastMaterialRetextured);
    return lastMaterialRetextured;
}

// ---- SequenceSet ----
SequenceSet::SequenceList SequenceSet::ToSequenceArray(const ComponentRows& sequenceFrames) {
    SequenceList sequences;
    // One sequence per row in the same order, so a row's index is also its sequence number.
    for (const auto& row : sequenceFrames) sequences.push_back(std::make_shared<Sequence>(row));
    return sequences;
}

void SequenceSet::InitializeSequenceSet(const SequenceList& sequences, bool startHidden, int startAtSequence,
                                        int startAtFrame) {
    m_entries.clear();
    if (sequences.empty()) {
        isEmpty = true;
        m_isHidden = false;
        lastFrameHidden = true;
        isInitialized = true;
        return;
    }
    isEmpty = false;
    m_length = static_cast<int>(sequences.size());
    if (startHidden) {
        m_isHidden = true;
        lastFrameHidden = true;
        currentIndex = 0;
    } else {
        currentIndex = CheckedStart(startAtSequence, m_length, "startAtSequence");
    }
    m_entries = sequences;
    for (int i = 0; i < m_length; ++i) {
        // A null sequence keeps its slot and number but is skipped here and in every later access.
        if (!m_entries[i]) continue;
        if (startHidden || i != currentIndex)
            m_entries[i]->Hide();
        else
            m_entries[i]->EnactShow(startAtFrame, false);
    }
    isInitialized = true;
}

Sequence* SequenceSet::Current() const {
    // Covers an index of -1 and an empty list. The result can also be null for an empty slot, so
    // callers test it; the pointer stays owned by m_entries.
    if (currentIndex < 0 || currentIndex >= static_cast<int>(m_entries.size())) return nullptr;
    return m_entries[currentIndex].get();
}

void SequenceSet::ShowEntry(int number) {
    if (number >= 0 && number < static_cast<int>(m_entries.size()) && m_entries[number])
        m_entries[number]->Show();
}
void SequenceSet::HideEntry(int number) {
    // Hiding a sequence hides all its frames but keeps its own index, so each sequence remembers
    // its position while another is shown.
    if (number >= 0 && number < static_cast<int>(m_entries.size()) && m_entries[number])
        m_entries[number]->Hide();
}
bool SequenceSet::IsVisibleEntry(int number) {
    if (number < 0 || number >= static_cast<int>(m_entries.size()) || !m_entries[number]) return false;
    return m_entries[number]->CheckIfVisible();
}

void SequenceSet::ShiftFrame(int by) {
    if (!isInitialized) {
        LogNotInitialized("Shiftrame", "SequenceSet");
        return;
    }
    if (isEmpty) return;
    // Wraps within the current sequence; it never moves on to the next one.
    if (auto* current = Current()) current->Shift(by);
}

void SequenceSet::AccessFrame(int number) {
    if (isEmpty) return;
    // -1 stands for the last frame. Any other number out of range is logged by EnactShow.
    if (auto* current = Current()) current->EnactShow(number == -1 ? current->Length() - 1 : number, false);
}

bool SequenceSet::QueryFrame(bool last) {
    if (!isInitialized) {
        LogNotInitialized("isLast", "SequenceSet");
        return false;
    }
    if (isEmpty || m_isHidden) return false;
    auto* current = Current();
    return current && current->Query(last);
}

int SequenceSet::GetCurrentFrameIndex() const {
    if (isEmpty) return -1;
    auto* current = Current();
    return current ? current->GetCurrentIndex() : -1;
}

engine::Asset<engine::Material> SequenceSet::Retexture(
    const engine::Asset<engine::Texture>& newTexture, bool useSharedMaterials,
    engine::Asset<engine::Material> lastMaterialRetextured) {
    for (auto& sequence : m_entries)
        if (sequence)
            lastMaterialRetextured =
                sequence->Retexture(newTexture, useSharedMaterials, lastMaterialRetextured);
    return lastMaterialRetextured;
}

// ---- SequenceAuto ----
void SequenceAuto::Collect(const engine::Ref<engine::Transform>& parentTransform,
                           std::string_view switchNameStart) {
    // Only the frame state goes back to a new sequence's; the frames are
    // replaced below.
    ClasstypeFrames::operator=(ClasstypeFrames());
    // Scratch lists kept between calls: a shown tile collects its switches
    // without allocating.
    static std::vector<NumberedTransform> found;
    // These lists are shared by all calls, so two calls must not overlap, whether from threads or
    // by nesting.
    static std::vector<engine::Ref<engine::Transform>> ordered;
    found.clear();
    ordered.clear();
    int foundOrder = 0;
    // The parent's subtree list, the parent itself (order 0) left out.
    TransformUtils::VisitSubtree(parentTransform, [&](const engine::Ref<engine::Transform>& t) {
        // Counts every transform visited, matching or not, so that unnumbered switches can be
        // ordered by their place in the subtree.
        const int order = foundOrder++;
        if (order == 0) return false;
        const std::string& name = t->gameObject()->name;
        if (!StartsWithIgnoringCase(name, switchNameStart)) return false;
        // Parses what follows the prefix: with prefix "Switch", "switch10" gives 10 and sorts
        // after "Switch2", which a comparison by name would reverse. For "Switch-3" the magnitude
        // 3 sets the order and the sign is kept as a flag.
        auto parsed = engine::text::ParseInt(std::string_view(name).substr(switchNameStart.size()));
        if (parsed) {
            // The lowest int has no positive twin: it saturates.
            const int magnitude = *parsed == INT32_MIN ? INT32_MAX : std::abs(*parsed);
            found.push_back({magnitude, t, *parsed < 0});
        } else {
            // The offset shifts unnumbered switches up by the same amount, so they keep their
            // visiting order among themselves.
            found.push_back({order + NumberedTransform::ammountToAddToUnnumbered, t, false});
        }
        return false;
    });
    // A stable insertion sort: the lists are a handful long, and
    // std::stable_sort would take a buffer from the heap.
    for (size_t i = 1; i < found.size(); ++i)
        for (size_t j = i; j > 0 && found[j].Number < found[j - 1].Number; --j)
            std::swap(found[j], found[j - 1]);
    for (const auto& n : found) ordered.push_back(n.Transform);
    // InitializeSequence leaves flags such as m_isHidden, isSaved and hasLooped alone when it
    // starts shown, so the reset at the top is needed for a reused object.
    InitializeSequence(ordered, false, 0, 0);
    // Emptied again so that no transform references linger in the static lists between calls; the
    // capacity stays.
    found.clear();
    ordered.clear();
}

void CollectInto(std::unique_ptr<SequenceAuto>& held, const engine::Ref<engine::Transform>& parentTransform,
                 std::string_view switchNameStart) {
    constexpr size_t sequencesAhead = 512;
    constexpr size_t framesAhead = 4;
    static std::vector<std::unique_ptr<SequenceAuto>> ahead;
    static bool madeAhead = false;
    // An object already held is reused and only collected anew. An empty holder takes one from the
    // stock, which is filled once, on the first such call, and never refilled.
    if (!held) {
        if (!madeAhead) {
            madeAhead = true;
            ahead.reserve(sequencesAhead);
            for (size_t i = 0; i < sequencesAhead; ++i) {
                ahead.push_back(std::make_unique<SequenceAuto>());
                // Room for 4 frames is set aside now, so collecting a short sequence later need
                // not allocate for its frames.
                ahead.back()->ReserveFrames(framesAhead);
            }
        }
        if (ahead.empty()) {
            // With the stock used up, a new object is built directly. Its constructor receives the
            // parent and prefix, hence the return before Collect.
            held = std::make_unique<SequenceAuto>(parentTransform, switchNameStart);
            return;
        }
        // Ownership moves to the caller's holder; the emptied slot is then removed from the back,
        // which shifts no other element.
        held = std::move(ahead.back());
        ahead.pop_back();
    }
    held->Collect(parentTransform, switchNameStart);
}

}  // namespace game::FrameAnim
