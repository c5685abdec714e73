#!/usr/bin/env bash
# Writes the seed corpus of resolve_fuzz into fuzz/corpus/: one small input per kind of
# request, numerator|denominator|repetitions|percentage.
set -euo pipefail
dir="$(cd "$(dirname "$0")" && pwd)/corpus"
mkdir -p "$dir"
seed() { printf -- "$2" > "$dir/$1"; }

seed forward_1_319_319        '1|319|319|'
seed inverse_1_319_50         '1|319||50'
seed both_filled              '1|2|2|63.27'
seed fractional_draws         '3|10|2.5|'
seed unreachable_100          '1|319||100'
seed unreachable_again        '1|319|\x8a\x6d\x97\xa6''99%%\x82\xdc\x82\xc5|'
seed unreachable_second_press '1|319|\x8a\x6d\x97\xa6''99%%\x82\xdc\x82\xc5|100'
seed negative_zero            '1|319||0'
seed exponent_d_and_slash     '1d2|1/319|1e3|'
seed comma_blanks_letters     ' \t1,5|  |abc|'
seed overflowing_fixed_form   '-1|1|309|'
seed out_of_range_numbers     '1e999|-1e-999|.5|5.'
seed empty_numerator          '|319|319|50'
seed full_width_digit         '\x82\x50|319|319|'
seed not_numbers              'inf|nan|0x10|+-1'
