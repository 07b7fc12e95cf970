#pragma once
// A loaded config table: every row of its file in file order, and the rows
// by key (a repeated key maps to the later row). The table is read once, when
// it is made, from the text asset "Base/ExcelData/" + the row type's file
// name. A missing, short or damaged file gives the rows read completely
// before the damage (possibly none) and one logged error; nothing reaches
// the caller. The row count of the file is never trusted for allocation:
// the rows and the index each take one allocation sized by what the file
// can hold. The table keeps its file's bytes (shared with the resource
// cache's asset, which nothing changes), and the rows' texts are views of
// them: only a text that had to be mended is a copy.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/LocalBean.h"
#include "config/TableIndex.h"
#include "config/TableRows.h"

namespace game {

namespace local_model_detail {
// The file's bytes, or none (with the switch-guarded log lines) when there
// is no asset or it has no bytes.
std::shared_ptr<const LocalBean::Bytes> LoadFile(const std::string& filename, const std::string& path);
// The row count and the progress lines written while the diagnostic switch
// is on.
void LogCount(int32_t count, const LocalBean::Bytes& raws);
void LogRowCount(size_t rows);
void LogFailure(const std::string& filename, size_t row, const std::string& why);
}  // namespace local_model_detail

template <class T, class Key>
class LocalModel {
public:
    virtual ~LocalModel() = default;

    static std::string GetDbFileName(std::string_view filename) {
        return "Base/ExcelData/" + std::string(filename);
    }
    // The big-endian row count of the first four bytes; none for a shorter file.
    static std::optional<int32_t> GetElementCount(const LocalBean::Bytes& raws) {
        return ReadTableRowCount(raws);
    }

    // The row with that key, or none.
    const T* GetElementById(const Key& key) const {
        const auto found = beansMap.Find(key);
        return found ? &beans[*found] : nullptr;
    }
    // Every row in file order; the table's own list.
    const std::vector<T>& GetAllElement() const { return beans; }

protected:
    LocalModel() = default;
    LocalModel(const LocalModel&) = delete;
    LocalModel& operator=(const LocalModel&) = delete;

    // Run by the concrete model's constructor, once.
    void initialise() {
        ReadFromFile();
        ArrangeElements();
    }

    virtual std::unique_ptr<T> GetBuilder() const = 0;
    virtual Key GetBeanKey(const T& bean) const = 0;

    virtual void ArrangeElements() {
        beansMap.Build(beans.size(), [this](size_t i) { return GetBeanKey(beans[i]); });
    }

    // True when every counted row was read.
    bool ReadFromFile() {
        const std::unique_ptr<T> builder = GetBuilder();
        const std::string filename = builder->GetFilename();
        const auto raws = local_model_detail::LoadFile(filename, GetDbFileName(filename));
        if (!raws) return false;
        if (const auto count = GetElementCount(*raws)) local_model_detail::LogCount(*count, *raws);
        // Texts view the first file read; any later one is copied.
        const RowText text = file ? RowText::Copies : RowText::ViewsOfFile;
        if (!file) file = raws;
        const TableRowsResult result = ReadTableRows(std::span<const std::uint8_t>(*raws), beans, text);
        if (!result.failure.empty()) {
            local_model_detail::LogFailure(filename, beans.size(), result.failure);
            return false;
        }
        local_model_detail::LogRowCount(beans.size());
        return true;
    }

    // The file the rows' texts view; freed after the rows.
    std::shared_ptr<const LocalBean::Bytes> file;
    std::vector<T> beans;
    TableIndex<Key> beansMap;
};

}  // namespace game
