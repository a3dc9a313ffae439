#!/usr/bin/env bash
# Checks the format and the includes of all the code, then runs clang-tidy on src and tools, or on the folders given.
# JOBS limits how many copies of clang-tidy run at once.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

check_format() {
    find src tools tests -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
}

# forbid REASON GREP_ARGUMENT...
forbid() {
    ! grep -rnP "${@:2}" | sed "s|\$|  <- $1|" | grep .
}

check_includes() {
    local folder allowed='' status=0
    for folder in engine platform core sound ui run actors missions services screens app; do
        allowed+=${allowed:+|}$folder
        forbid "$folder may include only itself and the folders before it" \
            "^#include \"(?!($allowed)/)|^#include \".*\.\./" "src/$folder" || status=1
    done
    forbid "no library shows in a header outside the engine" \
        --include='*.h' --exclude-dir=engine '^#include <(?!glm/|fmt/).*[./]' src || status=1
    return $status
}

# Nearly all of clang-tidy's time goes on the headers, so a folder is first read as one file. Only if that fails, which
# two private names that clash are enough for, is each file read by itself.
tidy_folder() {
    local source others=() sources=("$1"/*.cpp)
    for source in "${sources[@]:1}"; do others+=("--extra-arg=-include$PWD/$source"); done
    clang-tidy -p build/lint --quiet "${others[@]}" "${sources[0]}" &>/dev/null ||
        clang-tidy -p build/lint --quiet "${sources[@]}" 2>/dev/null
}

tidy() {
    cmake -S . -B build/lint -G Ninja -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON >/dev/null
    export -f tidy_folder
    find "$@" -name '*.cpp' -printf '%h\n' | sort -u | xargs -P "${JOBS:-$(nproc)}" -n 1 bash -c 'tidy_folder "$0"'
}

(($#)) || set -- src tools
check_format
check_includes
tidy "$@"
echo "Lint found nothing."
