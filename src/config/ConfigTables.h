#pragma once
// The row types of the config tables and their table models, expanded from
// the layouts of ConfigTableSchemas.h. Each row type Row has its fields as
// public members (a std::string column is a TableText), `data_file` (its
// file name), `text_columns` (how many are text), and VisitFields, which walks (column name, field) in file
// order. Row##ModelImpl is the loaded table of Row keyed by `id`;
// Row##Model the model the registry hands out.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "config/ConfigTableSchemas.h"
#include "config/LocalBean.h"
#include "config/LocalModel.h"

namespace game {

namespace config_tables_detail {
// The column name of a field: its member name without a trailing '_'.
constexpr std::string_view ColumnName(std::string_view member) {
    return !member.empty() && member.back() == '_' ? member.substr(0, member.size() - 1) : member;
}

// The member type of a column kind: text is held as TableText.
template <class Kind>
struct FieldOf {
    using type = Kind;
};
template <>
struct FieldOf<std::string> {
    using type = TableText;
};
}  // namespace config_tables_detail

#define CONFIG_DECLARE_FIELD(kind, name) typename config_tables_detail::FieldOf<kind>::type name{};
#define CONFIG_VISIT_FIELD(kind, name) visit(config_tables_detail::ColumnName(#name), name);
#define CONFIG_COUNT_TEXT(kind, name) +(std::is_same_v<kind, std::string> ? 1 : 0)
// The constructor is user-provided so that a row made by value-initialising
// (as emplace_back does) sets each field once, instead of being zeroed whole
// first: that zeroing was a string instruction slow to start on every row.
#define CONFIG_DEFINE_ROW(Row, file)                                                               \
    class Row : public LocalBean {                                                                 \
    public:                                                                                        \
        CONFIG_FIELDS_##Row(CONFIG_DECLARE_FIELD)                                                  \
                                                                                                   \
            static constexpr std::string_view data_file = file;                                    \
        static constexpr size_t text_columns = 0 CONFIG_FIELDS_##Row(CONFIG_COUNT_TEXT);           \
                                                                                                   \
        Row() {}                                                                                   \
        std::string GetFilename() const override { return std::string(data_file); }                \
        std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<Row>(); } \
        template <class Visitor>                                                                   \
        void VisitFields(Visitor&& visit) {                                                        \
            CONFIG_FIELDS_##Row(CONFIG_VISIT_FIELD)                                                \
        }                                                                                          \
        template <class Visitor>                                                                   \
        void VisitFields(Visitor&& visit) const {                                                  \
            CONFIG_FIELDS_##Row(CONFIG_VISIT_FIELD)                                                \
        }                                                                                          \
                                                                                                   \
    protected:                                                                                     \
        bool readImpl() override { return ReadFields(*this); }                                     \
    };

CONFIG_TABLES(CONFIG_DEFINE_ROW)

#undef CONFIG_DEFINE_ROW
#undef CONFIG_COUNT_TEXT
#undef CONFIG_VISIT_FIELD
#undef CONFIG_DECLARE_FIELD

// The loaded table of a row type, keyed by `id`; made loaded.
template <class Row>
class ConfigTableModelImpl : public LocalModel<Row, int32_t> {
public:
    ConfigTableModelImpl() { this->initialise(); }

protected:
    std::unique_ptr<Row> GetBuilder() const override { return std::make_unique<Row>(); }
    int32_t GetBeanKey(const Row& bean) const override { return bean.id; }
    // As the base arranges them, the key read in place of a virtual call per row.
    void ArrangeElements() override {
        this->beansMap.Build(this->beans.size(), [this](size_t i) { return this->beans[i].id; });
    }
};

// What the registry hands out: rows by id (none when absent; a repeated id
// gives the later row) and every row in file order.
template <class Row>
class ConfigTableModel {
public:
    ConfigTableModel() : modelImpl(std::make_unique<ConfigTableModelImpl<Row>>()) {}

    const Row* GetElementById(int32_t id) const { return modelImpl->GetElementById(id); }
    const std::vector<Row>& GetAllElements() const { return modelImpl->GetAllElement(); }

private:
    std::unique_ptr<ConfigTableModelImpl<Row>> modelImpl;
};

#define CONFIG_DEFINE_MODEL(Row, file)                \
    using Row##ModelImpl = ConfigTableModelImpl<Row>; \
    using Row##Model = ConfigTableModel<Row>;
CONFIG_TABLES(CONFIG_DEFINE_MODEL)
#undef CONFIG_DEFINE_MODEL

}  // namespace game
