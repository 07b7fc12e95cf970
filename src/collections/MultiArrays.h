/*
 * Builds two kinds of grid on top of flat collections. The plain grid owns an indexer, which turns
 * a cell address into a flat index for the ordinary reads and writes of its base. The state grids
 * take address resolving and mark storage from the parallel multi collection and add mark changes,
 * which pass through Write, and mark queries, which pass through Test. Both helpers resolve the
 * address first and stop if it names no cell. Concrete classes differ in mark type and class code,
 * and their constructors must run the initializer before anything else is called.
 */
#pragma once
// Fixed grids addressed by one index per dimension (the first varying
// fastest), and the state grids whose every cell carries a mark: a three-state
// Tri or a four-state Quad. A new cell's mark is (false, false) and a write
// resets it. Mark operations take a flat index, an int array, a pair or a
// trio; indices that name no cell are logged by the indexer, change nothing,
// and make the direct queries answer false (and the Quad negations true).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "collections/ParallelCollections.h"
#include "numeric/Tri.h"

namespace game::ArrayUtils {

// Keeps the flat-index Item and SetItem of the base visible beside the address versions; without
// the using-declarations the overloads declared here would hide them.
template <class T>
class ClassTypeMultiCollection : public ClassTypeSmartCollectionLight<T> {
    using Base = ClassTypeSmartCollectionLight<T>;

public:
    using Base::Item;
    using Base::SetItem;
    // Returns a default-built value when the address names no cell, so the result alone cannot be
    // told apart from a cell that holds the default.
    T Item(const CellAddress& indices) {
        std::optional<int32_t> single = indices.Resolve(*indexer);
        return single ? Base::Get(*single) : T{};
    }
    void SetItem(const CellAddress& indices, const T& value) {
        if (std::optional<int32_t> single = indices.Resolve(*indexer)) Base::Set(*single, value);
    }

    std::string ToString() override {
        std::string returnString;
        // When the base declines to print the entries, it has put the text to return instead into
        // returnString.
        if (!Base::CanReturnString(returnString)) return returnString;
        // The indexer owns the grid layout and asks for the text of a cell by flat index, so this
        // class needs no knowledge of rows or separators.
        return indexer->GridToString([this](int32_t singleIndex) { return CellText(singleIndex); });
    }
    using Base::ToString;

protected:
    ClassTypeMultiCollection() = default;

    // Must run in the constructor of the concrete class: until then indexer is null, and the
    // address methods and ToString dereference it.
    void InitializeSmartMultiCollection(std::vector<int32_t> dimensions, bool startFull,
                                        std::string classCode, std::string className) {
        // Created before the base is initialized, because the length of the flat storage is read
        // from it on the next line.
        indexer = std::make_unique<MultiIndexer>(std::move(dimensions));
        Base::InitializeSmartCollection(indexer->Size(), startFull, std::move(classCode),
                                        std::move(className));
    }

    // Owned by this grid alone, which also makes the grid non-copyable.
    std::unique_ptr<MultiIndexer> indexer;

private:
    // Through the flat-index read, so a cell past a shortened length reads
    // the default after the usual error.
    std::string CellText(int32_t singleIndex) { return ElementToString(Base::Get(singleIndex)); }
};

template <class T>
class MultiArray : public ClassTypeMultiCollection<T> {
public:
    static constexpr const char* classCode = "MDAR";
    static constexpr const char* className = "Multi-Array";
    static constexpr bool startFull = true;

    explicit MultiArray(std::vector<int32_t> dimensions) {
        this->InitializeSmartMultiCollection(std::move(dimensions), startFull, classCode, className);
    }
    // Pairs and trios are turned into a vector and delegated, so the set-up exists in one place.
    explicit MultiArray(MathUtils::IntPair dimensions) : MultiArray(dimensions.ToArray()) {}
    explicit MultiArray(MathUtils::IntTrio dimensions) : MultiArray(dimensions.ToArray()) {}
};

// What the two state grids share: reading a cell's mark to write a new one,
// and testing it. Indices that name no cell change nothing and test false.
template <class T, class Mark>
class MarkedMultiCollection : public ClassTypeParallelMultiCollection<T, Mark> {
protected:
    MarkedMultiCollection() = default;

    // Reads the current mark, passes it to newMark and stores what comes back. A callback can
    // therefore keep one half of the mark and replace the other, or ignore its argument and
    // replace both.
    template <class NewMark>
    void Write(const CellAddress& indices, NewMark newMark) {
        if (auto single = this->Resolve(indices))
            this->SetParallel(*single, newMark(this->GetParallel(*single)));
    }
    // Takes the query as a pointer to a const member function of Mark, so one body serves every
    // test. An unresolved address returns false before any mark is read.
    bool Test(const CellAddress& indices, bool (Mark::*query)() const) {
        auto single = this->Resolve(indices);
        return single && (this->GetParallel(*single).*query)();
    }
};

template <class T>
class ClassTypeTrinitiedMultiCollection : public MarkedMultiCollection<T, MathUtils::Tri> {
    using Tri = MathUtils::Tri;

public:
    void Flag(const CellAddress& indices) { FlagAs(true, indices); }
    void FlagSpecialTrue(const CellAddress& indices) { FlagSpecialTrueAs(true, indices); }
    // Clears special.
    void FlagAs(bool trueOrFalse, const CellAddress& indices) {
        // Capturing by reference is fine here since Write calls the lambda before it returns.
        this->Write(indices, [&](Tri) { return Tri(trueOrFalse, false); });
    }
    void FlagSpecialTrueAs(bool specialTrueOrFalse, const CellAddress& indices) {
        // Carries the true half over from the current mark: on a cell that is true, switching
        // special on writes Tri(true, true). The one-bool FlagAs does the reverse of keeping and
        // drops special.
        this->Write(indices, [&](Tri mark) { return Tri(mark.IsTrue(), specialTrueOrFalse); });
    }
    void FlagAs(bool trueOrFalse, bool specialTrueOrNot, const CellAddress& indices) {
        this->Write(indices, [&](Tri) { return Tri(trueOrFalse, specialTrueOrNot); });
    }

    // Every query answers false for indices that name no cell.
    bool IsTrue(const CellAddress& indices) { return this->Test(indices, &Tri::IsTrue); }
    bool IsFalse(const CellAddress& indices) { return this->Test(indices, &Tri::IsFalse); }
    bool IsSpecialTrue(const CellAddress& indices) { return this->Test(indices, &Tri::IsSpecialTrue); }
    bool IsNormalTrue(const CellAddress& indices) { return this->Test(indices, &Tri::IsNormalTrue); }
    bool IsNormal(const CellAddress& indices) { return this->Test(indices, &Tri::IsNormal); }
    // Asks the mark itself instead of negating IsNormalTrue. For an address that names no cell
    // both therefore answer false, unlike the matching pair in the Quad grid.
    bool IsNotNormalTrue(const CellAddress& indices) { return this->Test(indices, &Tri::IsNotNormalTrue); }
    bool IsNotSpecialTrue(const CellAddress& indices) { return this->Test(indices, &Tri::IsNotSpecialTrue); }

protected:
    ClassTypeTrinitiedMultiCollection() = default;
};

// Treats true/false and special/normal as two independent halves. The one-bool setters change one
// half and keep the other, while the two-bool FlagAs and the four named state setters replace
// both.
template <class T>
class ClassTypeQuadedMultiCollection : public MarkedMultiCollection<T, MathUtils::Quad> {
    using Quad = MathUtils::Quad;

public:
    void Flag(const CellAddress& indices) { FlagAs(true, indices); }
    void FlagSpecial(const CellAddress& indices) { FlagSpecialAs(true, indices); }
    void FlagNormalTrue(const CellAddress& indices) { FlagAs(true, false, indices); }
    void FlagNormalFalse(const CellAddress& indices) { FlagAs(false, false, indices); }
    void FlagSpecialTrue(const CellAddress& indices) { FlagAs(true, true, indices); }
    void FlagSpecialFalse(const CellAddress& indices) { FlagAs(false, true, indices); }
    // Keeps special.
    void FlagAs(bool trueOrFalse, const CellAddress& indices) {
        // For example, flagging a special false cell as true makes it special true, not normal
        // true.
        this->Write(indices, [&](Quad mark) { return Quad(trueOrFalse, mark.IsSpecial()); });
    }
    void FlagSpecialAs(bool specialOrNormal, const CellAddress& indices) {
        // The counterpart of the one-bool FlagAs: the true half stays and only special changes.
        this->Write(indices, [&](Quad mark) { return Quad(mark.IsTrue(), specialOrNormal); });
    }
    void FlagAs(bool trueOrFalse, bool specialOrNormal, const CellAddress& indices) {
        this->Write(indices, [&](Quad) { return Quad(trueOrFalse, specialOrNormal); });
    }

    // The direct queries answer false for indices that name no cell; their
    // negations therefore answer true.
    bool IsTrue(const CellAddress& indices) { return this->Test(indices, &Quad::IsTrue); }
    bool IsSpecial(const CellAddress& indices) { return this->Test(indices, &Quad::IsSpecial); }
    bool IsNormalTrue(const CellAddress& indices) { return this->Test(indices, &Quad::IsNormalTrue); }
    bool IsNormalFalse(const CellAddress& indices) { return this->Test(indices, &Quad::IsNormalFalse); }
    bool IsSpecialTrue(const CellAddress& indices) { return this->Test(indices, &Quad::IsSpecialTrue); }
    bool IsSpecialFalse(const CellAddress& indices) { return this->Test(indices, &Quad::IsSpecialFalse); }
    // The negated queries from here on call the direct ones instead of Test. Routing them through
    // Test would turn their answer for an unresolved address from true to false.
    bool IsFalse(const CellAddress& indices) { return !IsTrue(indices); }
    bool IsNormal(const CellAddress& indices) { return !IsSpecial(indices); }
    bool IsNotNormalTrue(const CellAddress& indices) { return !IsNormalTrue(indices); }
    bool IsNotNormalFalse(const CellAddress& indices) { return !IsNormalFalse(indices); }
    bool IsNotSpecialTrue(const CellAddress& indices) { return !IsSpecialTrue(indices); }
    bool IsNotSpecialFalse(const CellAddress& indices) { return !IsSpecialFalse(indices); }
    // Rules out a single state, normal false, so normal true, special true and special false all
    // count.
    bool HasTrue(const CellAddress& indices) { return !IsNormalFalse(indices); }
    // Rules out only special true. A normal true cell thus answers true to both HasTrue and
    // HasFalse, whereas a normal false cell answers true to HasFalse alone.
    bool HasFalse(const CellAddress& indices) { return !IsSpecialTrue(indices); }

protected:
    ClassTypeQuadedMultiCollection() = default;
};

template <class T>
class TrinitiedMultiArray : public ClassTypeTrinitiedMultiCollection<T> {
public:
    static constexpr const char* classCode = "TRMA";
    static constexpr const char* className = "Trinitied Multi-Dimensional Array";
    static constexpr bool startFull = true;

    explicit TrinitiedMultiArray(std::vector<int32_t> dimensions) {
        // Sets up entries and marks together; the pair and trio constructors below reach it by
        // delegation.
        this->InitializeParallelMultiCollection(std::move(dimensions), startFull, classCode, className);
    }
    explicit TrinitiedMultiArray(MathUtils::IntPair dimensions) : TrinitiedMultiArray(dimensions.ToArray()) {}
    explicit TrinitiedMultiArray(MathUtils::IntTrio dimensions) : TrinitiedMultiArray(dimensions.ToArray()) {}
};

// Differs from the Tri grid in its class code, name and mark type; construction follows the same
// path.
template <class T>
class QuadedMultiArray : public ClassTypeQuadedMultiCollection<T> {
public:
    static constexpr const char* classCode = "QDMA";
    static constexpr const char* className = "Quaded Multi-Dimensional Array";
    static constexpr bool startFull = true;

    explicit QuadedMultiArray(std::vector<int32_t> dimensions) {
        this->InitializeParallelMultiCollection(std::move(dimensions), startFull, classCode, className);
    }
    explicit QuadedMultiArray(MathUtils::IntPair dimensions) : QuadedMultiArray(dimensions.ToArray()) {}
    explicit QuadedMultiArray(MathUtils::IntTrio dimensions) : QuadedMultiArray(dimensions.ToArray()) {}
};

}  // namespace game::ArrayUtils
