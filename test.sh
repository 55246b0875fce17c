#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. With --sanitize, the same
# suite built by the "sanitize" preset (build/sanitize) and run under
# AddressSanitizer, LeakSanitizer and UBSan, with the options and the
# third-party leak suppressions that preset sets.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
case "${1:-}" in
  "")
    "$here/scripts/setup.sh"
    cd "$here"
    ctest --preset release --parallel "$(nproc)"
    ;;
  --sanitize)
    QUADCARDS_PRESET=sanitize "$here/scripts/setup.sh"
    cd "$here"
    ctest --preset sanitize --parallel "$(nproc)"
    ;;
  *)
    echo "usage: $0 [--sanitize]" >&2
    exit 2
    ;;
esac
