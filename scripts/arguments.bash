# Sourced by the scripts, before they read their arguments: the help that their header gives, and a clear refusal
# of arguments that they cannot use.

script=$(realpath "$0")
readonly script script_name=${script##*/}

# print_help: the script's header comment, which says what it does and how it is called.
print_help() { awk 'NR == 1 { next } !/^#/ { exit } { sub(/^# ?/, ""); print }' "$script"; }

# misuse MESSAGE: ends the script with MESSAGE, and where to read how it is called.
misuse() {
  echo "$script_name: $1" >&2
  echo "Try 'scripts/$script_name --help'." >&2
  exit 2
}

# asks_for_help ARGUMENT...: whether an argument is -h or --help.
asks_for_help() {
  local argument
  for argument; do [[ $argument != -h && $argument != --help ]] || return 0; done
  return 1
}

# take_help ARGUMENT...: prints the help and ends the script when the arguments ask for it.
take_help() {
  if asks_for_help "$@"; then
    print_help
    exit 0
  fi
}

# refuse_options ARGUMENT...: for a script that takes no options.
refuse_options() {
  local argument
  for argument; do [[ $argument != -* ]] || misuse "unknown option '$argument'"; done
}

# refuse_arguments ARGUMENT...: for a script that takes none.
refuse_arguments() { (($# == 0)) || misuse "takes no arguments, but was given '$*'"; }

# require_count WHAT VALUE: for a number that must be a whole one above 0.
require_count() { [[ $2 =~ ^[1-9][0-9]*$ ]] || misuse "$1 must be a whole number above 0, not '$2'"; }
