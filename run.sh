#!/usr/bin/env bash
# Sets up, builds and starts quadcards. Extra arguments go to the program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
QUADCARDS_TARGET=quadcards "$here/scripts/setup.sh"
exec "$here/build/release/src/ui/quadcards" "$@"
