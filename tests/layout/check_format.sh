#!/bin/sh
# Fails when a C++ file changed since this branch left main is not clang-formatted. Files nobody
# touched keep their layout, so the check never forces an unrelated reformat.
root="$1"
command -v clang-format >/dev/null 2>&1 || { echo "clang-format is not installed"; exit 0; }
cd "$root" || exit 1
base=$(git merge-base HEAD main 2>/dev/null) || { echo "no main branch to compare with"; exit 0; }
files=$(git diff --name-only --diff-filter=ACMR "$base" -- '*.h' '*.cpp')
[ -z "$files" ] && exit 0
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
