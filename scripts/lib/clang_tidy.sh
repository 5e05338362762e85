# shellcheck shell=bash
# Finds clang-tidy 14 (Debian 12's), the version the .clang-tidy files are written for.
# Sourced by scripts/check-tidy and tests/tidy/check_rules.

# find_clang_tidy: prints $CLANG_TIDY when it is set, else clang-tidy-14 or clang-tidy
# when that is version 14; false, printing nothing, when there is none.
find_clang_tidy() {
  if [ -n "${CLANG_TIDY:-}" ]; then
    echo "$CLANG_TIDY"
    return 0
  fi
  local candidate
  for candidate in clang-tidy-14 clang-tidy; do
    if command -v "$candidate" >/dev/null && "$candidate" --version | grep -q 'version 14\.'; then
      echo "$candidate"
      return 0
    fi
  done
  return 1
}

# The folders whose names are ours, as a header filter: a finding is shown for a
# header only when it lies in one of them under ROOT.
our_headers_regex() {
  local root
  root="$(printf '%s' "$1" | sed 's/[][\.*^$+?(){}|]/\\&/g')"
  echo "^$root/(app|bench|formats|fuzz|gfx|host|render3d|sound|tests|tools)/"
}
