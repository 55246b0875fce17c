#!/usr/bin/env bash
# Sets up, builds and starts quadcards. Extra arguments go to the program.
set -euo pipefail
# Where the "app" preset puts the program.
program=build/app/src/app/quadcards

here=$(cd "$(dirname "$0")" && pwd)
QUADCARDS_PRESET=app "$here/scripts/setup.sh"
exec "$here/$program" "$@"
