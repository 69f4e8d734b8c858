#!/usr/bin/env bash
# Applies the deliberate faults of tests/faults/*.faults one at a time to a
# scratch copy of the repository, builds it, runs the tests named for each
# fault and says whether a test caught it (the format: tests/faults/README.md).
# Usage: scripts/faults.sh [-j N] [--check] [LIST.faults | FAULT-NAME]...
#   no argument: every list in tests/faults/; a list: its faults; a name:
#   that fault. -j N: parallel jobs of the build and of ctest (default: the
#   number of processors). --check: only whether each fault still applies to
#   the working tree, without a copy or a build.
# The scratch copy and its build folders live in $T318_FAULTS_DIR (default:
# a folder of this checkout under ${TMPDIR:-/tmp}) and are kept between
# runs, so that each fault rebuilds only what it changes. The working tree
# the script is run from is only read. Exits with 1 when a fault survived,
# no longer applies or does not build, with 2 on bad arguments.
set -euo pipefail
shopt -u patsub_replacement 2>/dev/null || true
root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=time-limit.sh
source "$root/scripts/time-limit.sh"

usage() {
  sed -n 's/^# \{0,1\}//;5,9p' "$0" >&2
  exit 2
}

jobs=$(nproc)
check=0
args=()
while (($#)); do
  case $1 in
    -j) (($# >= 2)) || usage; jobs=$2; shift 2 ;;
    -j*) jobs=${1#-j}; shift ;;
    --check) check=1; shift ;;
    -h | --help) sed -n 's/^# \{0,1\}//;2,14p' "$0"; exit 0 ;;
    -*) echo "faults.sh: unknown option $1" >&2; usage ;;
    *) args+=("$1"); shift ;;
  esac
done
[[ $jobs =~ ^[1-9][0-9]*$ ]] || { echo "faults.sh: -j wants a number" >&2; usage; }

# ---- the lists -------------------------------------------------------------
# One entry per fault, in parallel arrays.
names=() lists=() areas=() files=() tests=() builds=() whys=() finds=() replaces=()
declare -A index=()
list_error() {
  echo "faults.sh: $1:$2: $3" >&2
  exit 2
}

# parse_list FILE: appends the faults of FILE.
parse_list() {
  local list=$1 area line n=0 state=none key value text=""
  local name="" file="" test="" build="" why="" find="" start=0
  area=$(basename "$list" .faults)
  finish() {
    [[ -n $name ]] || list_error "$list" "$start" "a fault without a name"
    [[ -n ${index[$name]+x} ]] &&
      list_error "$list" "$start" "fault $name is named twice"
    [[ -n $file ]] || list_error "$list" "$start" "$name: no file:"
    [[ -n $test ]] || list_error "$list" "$start" "$name: no tests:"
    [[ -n $find ]] || list_error "$list" "$start" "$name: nothing to find"
    case ${build:-normal} in normal | windows) ;;
      *) list_error "$list" "$start" "$name: build: is normal or windows" ;;
    esac
    index[$name]=${#names[@]}
    names+=("$name") lists+=("$list") areas+=("$area") files+=("$file") tests+=("$test")
    builds+=("${build:-normal}") whys+=("$why") finds+=("$find")
    replaces+=("$text")
  }
  # A line of text: $1 appended to the text so far.
  add() { if ((first)); then text=$1; first=0; else text+=$'\n'$1; fi; }
  local first=1
  while IFS= read -r line || [[ -n $line ]]; do
    n=$((n + 1))
    case $state in
      find)
        if [[ $line =~ ^replace:[[:space:]]*$ ]]; then
          find=$text text="" first=1 state=replace
        else
          add "$line"
        fi
        continue
        ;;
      replace)
        if [[ $line =~ ^end[[:space:]]*$ ]]; then
          finish
          state=none
        else
          add "$line"
        fi
        continue
        ;;
    esac
    [[ $line =~ ^[[:space:]]*$ || $line == \#* ]] && continue
    [[ $line =~ ^([a-z]+):[[:space:]]*(.*[^[:space:]])?[[:space:]]*$ ]] ||
      list_error "$list" "$n" "not a key line: $line"
    key=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]}
    if [[ $state == none ]]; then
      [[ $key == fault ]] || list_error "$list" "$n" "a fault starts with fault:"
      name=$value file="" test="" build="" why="" find="" start=$n
      state=keys
      continue
    fi
    case $key in
      fault) list_error "$list" "$n" "$name has no end" ;;
      file) file=$value ;;
      tests) test=$value ;;
      build) build=$value ;;
      why) why=$value ;;
      find) text="" first=1 state=find ;;
      replace) list_error "$list" "$n" "$name: replace: before find:" ;;
      *) ;; # an optional key of a list's own
    esac
  done <"$list"
  [[ $state == none ]] || list_error "$list" "$n" "$name has no end"
}

all_lists=("$root"/tests/faults/*.faults)
[[ -e ${all_lists[0]} ]] || all_lists=()
chosen=()
declare -A parsed=()
parse_once() {
  local real
  real=$(realpath "$1")
  [[ -n ${parsed[$real]+x} ]] && return
  parsed[$real]=1
  parse_list "$real"
}
for list in "${all_lists[@]}"; do parse_once "$list"; done
if ((${#args[@]} == 0)); then
  chosen=("${!names[@]}")
else
  for arg in "${args[@]}"; do
    if [[ -f $arg ]]; then
      parse_once "$arg"
      real=$(realpath "$arg")
      for i in "${!names[@]}"; do
        [[ ${lists[i]} == "$real" ]] && chosen+=("$i")
      done
    elif [[ -n ${index[$arg]+x} ]]; then
      chosen+=("${index[$arg]}")
    else
      echo "faults.sh: $arg is neither a list nor a fault's name" >&2
      exit 2
    fi
  done
fi
if ((${#chosen[@]} == 0)); then
  echo "faults.sh: no fault to apply" >&2
  exit 2
fi
# Each fault once, the normal build's first, then the Windows build's.
mapfile -t chosen < <(for i in "${chosen[@]}"; do
  printf '%s %06d\n' "${builds[i]}" "$i"
done | sort -u | awk '{ print $2 + 0 }')

# occurrences FILE TEXT: how often TEXT occurs in FILE.
occurrences() {
  local content rest
  content=$(cat "$1"; printf x)
  content=${content%x}
  rest=${content//"$2"/}
  echo $(((${#content} - ${#rest}) / ${#2}))
}

if ((check)); then
  bad=0
  for i in "${chosen[@]}"; do
    path=$root/${files[i]}
    if [[ ! -f $path ]]; then
      printf '%-9s %-40s %s\n' broken "${names[i]}" "no file ${files[i]}"
      bad=$((bad + 1))
    elif count=$(occurrences "$path" "${finds[i]}") && ((count != 1)); then
      printf '%-9s %-40s %s\n' broken "${names[i]}" \
        "does not apply: its text occurs $count times in ${files[i]}"
      bad=$((bad + 1))
    else
      printf '%-9s %s\n' applies "${names[i]}"
    fi
  done
  ((bad == 0))
  exit
fi

# ---- the scratch copy ------------------------------------------------------
work=${T318_FAULTS_DIR:-${TMPDIR:-/tmp}/t318-faults-$(id -u)/$(basename "$root")-$(
  printf '%s' "$root" | md5sum | cut -c1-8)}
copy=$work/src logs=$work/logs
mkdir -p "$copy" "$logs" "$work/pristine"
exec 9>"$work/lock"
flock -n 9 || { echo "faults.sh: another run uses $work" >&2; exit 1; }

"$root/scripts/install-deps.sh" test >/dev/null
for i in "${chosen[@]}"; do
  if [[ ${builds[i]} == windows ]]; then
    "$root/scripts/install-deps.sh" windows >/dev/null
    break
  fi
done

# The files of the checkout as they are in its working tree (committed or
# not); a file is copied only when it differs, with a new time, so that the
# build sees what changed since the last run and nothing else.
echo "== scratch copy: $copy"
git -C "$root" ls-files -z --cached --others --exclude-standard |
  (cd "$root" && xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\n" "$f"; done' sh) |
  sort -u >"$work/files.new"
if [[ -f $work/files ]]; then
  comm -23 "$work/files" "$work/files.new" | while IFS= read -r f; do
    rm -f "$copy/$f"
  done
fi
while IFS= read -r f; do
  if [[ -L $root/$f ]] || ! cmp -s "$root/$f" "$copy/$f"; then
    mkdir -p "$(dirname "$copy/$f")"
    rm -f "$copy/$f"
    cp -d "$root/$f" "$copy/$f"
  fi
done <"$work/files.new"
mv "$work/files.new" "$work/files"

folder_of() { [[ $1 == windows ]] && echo "$copy/build/windows" || echo "$copy/build/test-normal"; }

wine_started=0
start_wine() {
  ((wine_started)) && return
  # The environment of the Windows tests (cmake/WineTests.cmake) and one
  # Wine server for the whole run, as scripts/test-windows.sh does.
  export WINEPREFIX=$copy/build/windows/wine-prefix WINEDEBUG=-all \
    WINEDLLOVERRIDES="mscoree,mshtml=" LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8
  mkdir -p "$WINEPREFIX"
  wineserver -p </dev/null >/dev/null 2>&1
  within 180 "making the Wine prefix" wineboot -i </dev/null >/dev/null 2>&1
  wine_started=1
}

# build KIND LOG: builds the copy; false when it does not build.
build() {
  local kind=$1 log=$2 folder
  folder=$(folder_of "$kind")
  (cd "$copy" && cmake --build "$folder" -j "$jobs") >"$log" 2>&1
}

# run_tests KIND REGEX LOG: ctest's status on the tests REGEX names.
run_tests() {
  local kind=$1 regex=$2 log=$3 folder
  folder=$(folder_of "$kind")
  [[ $kind == windows ]] && start_wine
  (cd "$folder" && ctest -R "$regex" -j "$jobs" --no-tests=error \
    --timeout 600 --output-on-failure) >"$log" 2>&1
}

# Before any fault, the copy of each build kind must build and pass the
# tests that the chosen faults of that kind name; otherwise a fault would
# count as caught by a test that fails anyway. Each expression is run on
# its own (ctest's expressions take few groups).
baseline() {
  local kind=$1 i folder regex n=0
  declare -A seen=()
  folder=$(folder_of "$kind")
  echo "== $kind build: configuring, building and testing the copy as it is"
  if [[ ! -f $folder/build.ninja ]]; then
    (cd "$copy" && cmake --preset "$kind") >"$logs/configure-$kind.log" 2>&1 || {
      echo "faults.sh: the $kind build of the copy does not configure:" \
        "$logs/configure-$kind.log" >&2
      exit 1
    }
  fi
  build "$kind" "$logs/baseline-$kind.log" || {
    echo "faults.sh: the copy does not build ($kind): $logs/baseline-$kind.log" >&2
    exit 1
  }
  for i in "${chosen[@]}"; do
    regex=${tests[i]}
    [[ ${builds[i]} == "$kind" && -z ${seen[$regex]+x} ]] || continue
    seen[$regex]=1
    n=$((n + 1))
    local log=$logs/baseline-$kind-tests-$n.log
    run_tests "$kind" "$regex" "$log" || {
      echo "faults.sh: without a fault, the tests $regex fail ($kind): $log" >&2
      grep -E '^[[:space:]]+[0-9]+ - |No tests were found|RegularExpression' \
        "$log" >&2 || true
      exit 1
    }
  done
}

# ---- one fault at a time ---------------------------------------------------
declare -A caught_in=() total_in=()
survived=0 broken=0
current=""
restore() {
  # A restored file gets a new time, so that the next build recompiles it.
  if [[ -n $current ]]; then
    rm -f "$copy/$current"
    cp "$work/pristine/file" "$copy/$current"
    current=""
  fi
}
cleanup() {
  restore
  if ((wine_started)); then wineserver -k >/dev/null 2>&1 || true; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# apply I: puts fault I into the copy; false, with the reason in $reason,
# when its text does not occur exactly once.
apply() {
  local i=$1 path content count
  path=$copy/${files[i]}
  reason=""
  if [[ ! -f $path ]]; then
    reason="no file ${files[i]}"
    return 1
  fi
  count=$(occurrences "$path" "${finds[i]}")
  if ((count != 1)); then
    reason="its text occurs $count times in ${files[i]}"
    return 1
  fi
  cp "$path" "$work/pristine/file"
  current=${files[i]}
  content=$(cat "$path"; printf x)
  content=${content%x}
  printf '%s' "${content/"${finds[i]}"/"${replaces[i]}"}" >"$path.fault"
  mv "$path.fault" "$path"
  chmod --reference="$work/pristine/file" "$path"
}

report() { printf '%-9s %-40s %s\n' "$1" "$2" "$3"; }

kind_done=""
for i in "${chosen[@]}"; do
  kind=${builds[i]}
  if [[ $kind != "$kind_done" ]]; then
    baseline "$kind"
    kind_done=$kind
    echo "== $kind build: the faults"
  fi
  area=${areas[i]} name=${names[i]}
  total_in[$area]=$((${total_in[$area]:-0} + 1))
  log=$logs/$name.log
  if ! apply "$i"; then
    report broken "$name" "does not apply: $reason"
    broken=$((broken + 1))
    continue
  fi
  if ! build "$kind" "$log"; then
    restore
    report broken "$name" "does not build: $log"
    broken=$((broken + 1))
    continue
  fi
  status=0
  run_tests "$kind" "${tests[i]}" "$log" || status=$?
  restore
  if grep -q 'No tests were found' "$log"; then
    report broken "$name" "no test matches ${tests[i]}"
    broken=$((broken + 1))
  elif ((status != 0)); then
    first=$(grep -E '^[[:space:]]+[0-9]+ - ' "$log" | head -1 |
      sed -E 's/^[[:space:]]+[0-9]+ - ([^ ]+).*/\1/')
    report caught "$name" "by ${first:-a failing test}"
    caught_in[$area]=$((${caught_in[$area]:-0} + 1))
  else
    report survived "$name" "${whys[i]}"
    survived=$((survived + 1))
  fi
done

echo "== score per area (caught / faults)"
caught_all=0 total_all=0
for area in $(printf '%s\n' "${!total_in[@]}" | sort); do
  printf '%-12s %d / %d\n' "$area" "${caught_in[$area]:-0}" "${total_in[$area]}"
  caught_all=$((caught_all + ${caught_in[$area]:-0}))
  total_all=$((total_all + ${total_in[$area]}))
done
printf '%-12s %d / %d (%d survived, %d broken)\n' all "$caught_all" \
  "$total_all" "$survived" "$broken"
((survived == 0 && broken == 0))
