# Sourced by ./check and ./run: a heading for each phase, on leaving the name of the phase that
# failed and the time taken, and a private runtime folder for Qt where the session has none
# (a container, a login over ssh); without it every Qt program warns in English.

quendora_start=$SECONDS
quendora_phase=""
quendora_runtime=""

# Starts a phase: "== Tests ==".
phase() {
  quendora_phase=$1
  printf '\n== %s ==\n' "$1"
}

# The time since the script began: "12 min 3 s", "8 s".
elapsed() {
  local s=$((SECONDS - quendora_start))
  if ((s >= 60)); then
    printf '%d min %d s' $((s / 60)) $((s % 60))
  else
    printf '%d s' "$s"
  fi
}

quendora_leave() {
  local status=$?
  [[ -n "$quendora_runtime" ]] && rm -rf "$quendora_runtime"
  if ((status != 0)) && [[ -n "$quendora_phase" ]]; then
    if ((status == 130 || status == 143)); then
      echo "Abgebrochen in der Phase „$quendora_phase“ nach $(elapsed)." >&2
    else
      echo "FEHLGESCHLAGEN in der Phase „$quendora_phase“ (Status $status) nach $(elapsed)." >&2
    fi
  fi
  exit "$status"
}
trap quendora_leave EXIT
# An interrupt ends the script through its exit trap, which names the phase.
trap 'exit 130' INT
trap 'exit 143' TERM

if [[ -z "${XDG_RUNTIME_DIR:-}" || ! -d "${XDG_RUNTIME_DIR:-}" ]]; then
  # mktemp makes the folder for its owner alone (0700), as Qt requires of a runtime folder.
  quendora_runtime=$(mktemp -d "${TMPDIR:-/tmp}/quendora-laufzeit.XXXXXX")
  chmod 700 "$quendora_runtime"
  export XDG_RUNTIME_DIR=$quendora_runtime
fi
