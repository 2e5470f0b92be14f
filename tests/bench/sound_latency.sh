#!/usr/bin/env bash
# Runs bench_sound_latency against a private PulseAudio null sink, ended afterwards.
#   tests/bench/sound_latency.sh build/tests/bench/bench_sound_latency [RUNS]
set -uo pipefail
bench="$1"; shift
. "$(dirname "$0")/../e2e/lib.sh"
start_pulse
"$bench" "$@"
