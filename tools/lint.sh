#!/usr/bin/env bash
# Checks the format and the includes of all the code, then runs clang-tidy on src and tools, or on the folders given.
# JOBS limits how many copies of clang-tidy run at once.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

check_format() {
    find src tools tests -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
}

# The includes against the order that are allowed, as FILE INCLUDE, each with its reason.
exceptions=(
    # Whether the run is the endless one decides a price and a reward, and only the run's flow knows the chosen level.
    'src/core/rules/Levels.cpp run/flow/GameManager.h'
    # A first hero or costume is an achievement, and only the leaderboards' front knows when one may be reported.
    'src/core/rules/Heroes.cpp services/social/SocialManager.h'
    'src/core/rules/Costumes.cpp services/social/SocialManager.h'
    # Some events of the analytics log are also the channel's, and only its front knows what the channel is told.
    'src/core/analytics/LogManager.cpp services/channel/AndroidSdkManager.h'
)

# forbid REASON GREP_ARGUMENT...
forbid() {
    local exception excused=()
    for exception in "${exceptions[@]}"; do excused+=(-e "^${exception% *}:[0-9]+:#include \"${exception#* }\""); done
    ! grep -rnP "${@:2}" | grep -vE "${excused[@]}" | sed "s|\$|  <- $1|" | grep .
}

# The game's folders whose .cpp files still call folders after them. Every other folder, like the engine, includes
# nothing after it in any file.
reaching=' ui actors missions services '

check_includes() {
    local folder files allowed='' status=0
    for folder in engine platform core ui run actors missions services screens app; do
        allowed+=${allowed:+|}$folder
        [[ $reaching == *" $folder "* ]] && files='*.h' || files='*'
        forbid "$folder may include only itself and the folders before it" \
            --include="$files" "^#include \"(?!($allowed)/)|^#include \".*\.\./" "src/$folder" || status=1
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
