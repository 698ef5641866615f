// Speed of the archiver on many small files, run for real as the programs run it:
// adding n files to a new archive, adding them again over their stored versions,
// and the technical listing. Each should cost time in proportion to n.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int kFilesPerFolder = 1000;

// The files of one size, made once for the whole run in folders of a thousand.
class FileTree {
public:
    explicit FileTree(int files) : root_(fs::temp_directory_path() / ("bench_archiver_" + std::to_string(files))) {
        fs::remove_all(root_);
        for (int i = 0; i < files; ++i) {
            const fs::path folder = root_ / "files" / ("folder" + std::to_string(i / kFilesPerFolder));
            if (i % kFilesPerFolder == 0) {
                fs::create_directories(folder);
            }
            std::ofstream(folder / ("file" + std::to_string(i) + ".txt")) << "contents of file " << i << '\n';
        }
    }
    ~FileTree() {
        std::error_code error;
        fs::remove_all(root_, error);
    }
    FileTree(const FileTree&) = delete;
    FileTree& operator=(const FileTree&) = delete;

    fs::path files() const { return root_ / "files"; }
    fs::path archive() const { return root_ / "bench.J"; }
    fs::path dump() const { return root_ / "bench.DMP"; }

private:
    fs::path root_;
};

const FileTree& TreeOf(int files) {
    static std::map<int, FileTree> trees;
    return trees.try_emplace(files, files).first->second;
}

// Runs the archiver in `folder` with its output thrown away; its exit code.
int RunArchiver(const fs::path& folder, const std::vector<std::string>& words) {
    std::vector<std::string> argv{JAR32_PROGRAM};
    argv.insert(argv.end(), words.begin(), words.end());
    std::vector<char*> pointers;
    for (std::string& word : argv) {
        pointers.push_back(word.data());
    }
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (started != 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void AddEvery(benchmark::State& state, const FileTree& tree) {
    if (RunArchiver(tree.files(), {"a", tree.archive().string(), "*", "-r"}) != 0) {
        state.SkipWithError("adding failed");
    }
}

void AddToNewArchive(benchmark::State& state) {
    const FileTree& tree = TreeOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove(tree.archive());
        state.ResumeTiming();
        AddEvery(state, tree);
    }
    state.SetComplexityN(state.range(0));
}

// Every file replaces its version in the current chapter.
void AddOverStoredVersions(benchmark::State& state) {
    const FileTree& tree = TreeOf(static_cast<int>(state.range(0)));
    fs::remove(tree.archive());
    AddEvery(state, tree);
    for (auto _ : state) {
        AddEvery(state, tree);
    }
    state.SetComplexityN(state.range(0));
}

void TechnicalListing(benchmark::State& state) {
    const FileTree& tree = TreeOf(static_cast<int>(state.range(0)));
    fs::remove(tree.archive());
    AddEvery(state, tree);
    for (auto _ : state) {
        if (RunArchiver(tree.files(), {"lt", tree.archive().string(), tree.dump().string()}) != 0) {
            state.SkipWithError("listing failed");
        }
    }
    state.SetComplexityN(state.range(0));
}

// The work is done in the archiver's own process, so wall time is what counts.
void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(1000)->Arg(10000)->Arg(100000);
    benchmark->Unit(benchmark::kMillisecond)->UseRealTime()->Complexity(benchmark::oN);
}

// The listing is also measured at the million files the front-end is meant to list.
void ListingSizes(benchmark::internal::Benchmark* benchmark) {
    Sizes(benchmark);
    benchmark->Arg(1000000);
}

BENCHMARK(AddToNewArchive)->Apply(Sizes);
BENCHMARK(AddOverStoredVersions)->Apply(Sizes);
BENCHMARK(TechnicalListing)->Apply(ListingSizes);

}  // namespace

int main(int argc, char** argv) {
    // The archiver's configuration file and test hooks would change what is measured.
    for (const char* name : {"JAR_CFG_FILE", "JAR32_STANDIN_LOG", "JAR32_STANDIN_EXIT"}) {
        unsetenv(name);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
