// Loading every config table the game serves (the registry's, as the
// launcher does at start) from their binary files, beside its floor (reading
// the same files into memory), and lookups by id beside theirs (arrays
// indexed by id). Each table holds 200 rows
// with every text column filled (the language tables 2,000), written to a
// temporary resources folder.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "config/ConfigTableWriter.h"
#include "config/ConfigTables.h"
#include "config/LocalModelManager.h"
#include "engine/assets/Resources.h"
#include "repository/ResourcesManager.h"

namespace {

using namespace game;

template <class Row>
void WriteTable(const std::filesystem::path& folder, int rows) {
    std::vector<Row> table(static_cast<size_t>(rows));
    for (int i = 0; i < rows; ++i)
        table[static_cast<size_t>(i)].VisitFields([&](std::string_view column, auto& field) {
            using Kind = std::decay_t<decltype(field)>;
            if constexpr (std::is_same_v<Kind, game::TableText>)
                field = std::string(column) + " 文本 " + std::to_string(i);
            else
                field = static_cast<Kind>(column == "id" ? i + 1 : i * 7);
        });
    const auto bytes = ConfigTableWriter::WriteTable(table);
    std::ofstream(folder / (std::string(Row::data_file) + ".bytes"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));
}

class Tables {
public:
    Tables()
        : root(std::filesystem::temp_directory_path() /
               ("config-bench-" + std::to_string(std::random_device{}()))) {
        const auto folder = root / "Base" / "ExcelData";
        std::filesystem::create_directories(folder);
#define BENCH_WRITE_TABLE(Row, file) \
    WriteTable<Row>(folder, std::string_view(#Row).find("anguage") != std::string_view::npos ? 2000 : 200);
        CONFIG_TABLES(BENCH_WRITE_TABLE)
#undef BENCH_WRITE_TABLE
        engine::Resources::SetRoot(root.string());
    }
    ~Tables() {
        std::filesystem::remove_all(root);
    }

    // The file of every table the registry serves, once each.
    std::vector<std::string> Files() const {
        std::set<std::string> files;
#define BENCH_TABLE_FILE(Row) \
    files.insert((root / "Base" / "ExcelData" / std::string(Row::data_file)).string() + ".bytes");
        CONFIG_REGISTRY(BENCH_TABLE_FILE)
#undef BENCH_TABLE_FILE
        return {files.begin(), files.end()};
    }

    static void Forget() {
#define BENCH_FORGET_TABLE(Row, file) ResourcesManager::Unload({"Base/ExcelData/" file});
        CONFIG_TABLES(BENCH_FORGET_TABLE)
#undef BENCH_FORGET_TABLE
        engine::Resources::UnloadUnusedAssets();
    }

private:
    std::filesystem::path root;
};

// The load alone: the tables of the iteration before and their cached
// files are let go with the clock stopped (the game never unloads them).
void BM_LoadAllTables(benchmark::State& state) {
    Tables tables;
    std::optional<LocalModelManager> models;
    for (auto _ : state) {
        state.PauseTiming();
        models.reset();
        Tables::Forget();
        models.emplace();
        state.ResumeTiming();
        models->LoadAll();
        benchmark::DoNotOptimize(models->GetLanguage_languagetableModelInstance().GetAllElements().data());
    }
}
BENCHMARK(BM_LoadAllTables)->Unit(benchmark::kMillisecond);

// The floor of loading them: each file opened and read whole into memory,
// where all of them stay, as a loaded table keeps its file; they are let go
// with the clock stopped, as the tables are.
void BM_RefReadTableBytes(benchmark::State& state) {
    Tables tables;
    const auto files = tables.Files();
    std::vector<std::vector<uint8_t>> held;
    for (auto _ : state) {
        state.PauseTiming();
        held.clear();
        state.ResumeTiming();
        for (const auto& file : files) {
            const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
            struct stat info {};
            if (fd < 0 || ::fstat(fd, &info) != 0) {
                state.SkipWithError("a table file cannot be read");
                return;
            }
            std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
            benchmark::DoNotOptimize(::read(fd, bytes.data(), bytes.size()));
            ::close(fd);
            benchmark::DoNotOptimize(bytes.data());
            held.push_back(std::move(bytes));
        }
    }
}
BENCHMARK(BM_RefReadTableBytes)->Unit(benchmark::kMillisecond);

void BM_ThousandLookupsById(benchmark::State& state) {
    Tables tables;
    Tables::Forget();
    const Language_languagetableModel texts;
    const Prop_propModel items;
    for (auto _ : state) {
        for (int id = 1; id <= 500; ++id) {
            benchmark::DoNotOptimize(texts.GetElementById(id * 4));
            benchmark::DoNotOptimize(items.GetElementById(id % 250));
        }
    }
}
BENCHMARK(BM_ThousandLookupsById)->Unit(benchmark::kMicrosecond);

// The floor of those lookups: the same ids read from arrays of the rows
// indexed by id (none where an id has no row).
void BM_RefThousandLookupsInArrays(benchmark::State& state) {
    Tables tables;
    Tables::Forget();
    const Language_languagetableModel texts;
    const Prop_propModel items;
    auto byId = [](const auto& rows) {
        using Row = std::decay_t<decltype(rows.front())>;
        std::vector<const Row*> index;
        for (const Row& row : rows) {
            if (row.id < 0) continue;
            if (static_cast<size_t>(row.id) >= index.size()) index.resize(static_cast<size_t>(row.id) + 1);
            index[static_cast<size_t>(row.id)] = &row;
        }
        return index;
    };
    const auto textsById = byId(texts.GetAllElements());
    const auto itemsById = byId(items.GetAllElements());
    auto find = [](const auto& index, int id) {
        return id >= 0 && static_cast<size_t>(id) < index.size() ? index[static_cast<size_t>(id)] : nullptr;
    };
    for (auto _ : state) {
        for (int id = 1; id <= 500; ++id) {
            benchmark::DoNotOptimize(find(textsById, id * 4));
            benchmark::DoNotOptimize(find(itemsById, id % 250));
        }
    }
}
BENCHMARK(BM_RefThousandLookupsInArrays)->Unit(benchmark::kMicrosecond);

}  // namespace
