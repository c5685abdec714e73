#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets into fuzz/corpus/TARGET/: one small input per
kind of request or text each target reads."""

import pathlib
import struct

CORPUS = pathlib.Path(__file__).resolve().parent / "corpus"

# 確率99%まで, the draws field's message for an unreachable target, in CP932 and in UTF-8.
UNREACHABLE_CP932 = "確率99%まで".encode("cp932")
UNREACHABLE_UTF8 = "確率99%まで".encode("utf-8")

# resolve_fuzz: numerator|denominator|repetitions|percentage, as the fields hold them (CP932).
RESOLVE = {
    "forward_1_319_319": b"1|319|319|",
    "inverse_1_319_50": b"1|319||50",
    "both_filled": b"1|2|2|63.27",
    "fractional_draws": b"3|10|2.5|",
    "unreachable_100": b"1|319||100",
    "unreachable_again": b"1|319|" + UNREACHABLE_CP932 + b"|",
    "unreachable_second_press": b"1|319|" + UNREACHABLE_CP932 + b"|100",
    "negative_zero": b"1|319||0",
    "exponent_d_and_slash": b"1d2|1/319|1e3|",
    "comma_blanks_letters": b" \t1,5|  |abc|",
    "overflowing_fixed_form": b"-1|1|309|",
    "out_of_range_numbers": b"1e999|-1e-999|.5|5.",
    "empty_numerator": b"|319|319|50",
    "full_width_digit": b"\x82\x50|319|319|",
    "not_numbers": b"inf|nan|0x10|+-1",
}

# batch_fuzz: a byte of options (bits 0-3 the sizes of the reads, bit 4 line-buffered, bits 5-7
# the games' rules), a byte of more (bit 0 --strict, bits 1-2 a byte-order mark), then standard
# input.
BATCH = {
    "forward_and_unreachable": b"\x00\x00" + b"1\t319\t319\n1\t319\t\t100\n",
    "crlf_in_small_reads": b"\x13\x00" + b"1\t319\t319\r\n1\t319\t\t50",
    "unreachable_second_press": b"\x05\x00" + b"1\t319\t" + UNREACHABLE_UTF8 + b"\t100\n",
    "too_many_fields": b"\x07\x00" + b"1\t2\t3\t4\t5\t6\t7\t8\n1\t2\t3\n",
    "plans": b"\x04\x00" + b"1\t319\t319\t\t2\t\t5\n1\t319\t\t50\t3\n3\t4\t\t1003\t\t\t39\n1\t9\t\t\t0\n",
    "not_utf8": b"\x0a\x00" + b"\xff\xfe\t1\n1\t\xe3\x81\n\xc0\x80\n",
    "full_width_and_emoji": b"\x01\x00" + "１\t３１９\t🎲\t\n".encode("utf-8"),
    "blank_lines": b"\x02\x00" + b"\r\r\n\n\t\n\t\t\t\n",
    "long_field": b"\x1f\x00" + b"1\t" + b"9" * 300 + b"\t3\n",
    "strict": b"\x03\x01" + b"1\t319\t1,5\n1\t319\t 319 \nabc\t319\t\t50\n",
    "utf8_mark": b"\x00\x02" + b"1\t319\t319\n",
    "utf16_little_endian": b"\x00\x04" + b"1\t319\t\t50\r\n",
    "utf16_big_endian_strict": b"\x00\x07" + "１\t319\t319\n".encode("utf-8"),
    "marked_input": b"\x00\x00" + b"\xff\xfe" + "1\t3\n".encode("utf-16-le"),
    "not_text": b"\x00\x00" + "1\t319\n".encode("utf-16-le"),
}

# command_line_fuzz: a byte of options (bit 0 Japanese, bit 1 Windows, bit 2 a failing file,
# bit 3 a failing output), the arguments separated by NUL bytes, then 0x01 and standard input.
def argv(options, *args, stdin=None):
    data = bytes([options]) + b"\0".join(a.encode("utf-8", "surrogateescape") for a in args)
    return data if stdin is None else data + b"\x01" + stdin


COMMAND_LINE = {
    "draws": argv(0, "1", "319", "--draws", "319"),
    "percent_japanese": argv(1, "1", "319", "--percent=50"),
    "table_tsv_plan": argv(0, "1", "319", "--table", "--format=tsv", "--cost", "300",
                           "--pity", "300"),
    "plot_to_output": argv(0, "1", "319", "--plot", "-", "--wins", "2"),
    "plot_file_fails": argv(4, "1", "319", "--plot", "c.svg", "--draws", "1"),
    "help_windows": argv(3, "--help"),
    "batch_strict": argv(0, "--batch", "--strict", stdin=b"1\t319\tabc\n1\t319\t319\n"),
    "usage_errors": argv(0, "--draws", "--", "-1", "2", "3"),
    "not_utf8": argv(8, "1", "319", "--draws", "\udcff"),
}

# writers_fuzz: a byte of options (bit 0 Japanese, bit 1 a cost, bit 2 a pity, bits 3-4 the
# wins - 1), the cost and the pity as doubles where chosen, then num|den|draws|percent in CP932.
def writers(options, cost=None, pity=None, fields=b"1|319||"):
    data = bytes([options])
    if cost is not None:
        data += struct.pack("<d", cost)
    if pity is not None:
        data += struct.pack("<d", pity)
    return data + fields


WRITERS = {
    "plain": writers(0),
    "japanese_cost_pity": writers(7, 300.0, 300.0, b"1|319|1000|80"),
    "two_wins": writers(8, fields=b"1|319||50"),
    "markup_in_texts": writers(0, fields=b"1<&>\"'|319\x01|\x7f|"),
    "cp932_texts": writers(1, fields="１|３１９|".encode("cp932") + b"|" + UNREACHABLE_CP932),
    "huge": writers(0, fields=b"1|1e300||"),
}

# utf16_fuzz: a limit, then UTF-16 units (little-endian).
UTF16 = {
    "unreachable": b"\x05" + "確率99%まで".encode("utf-16-le"),
    "pair_and_lone": b"\x03" + "a\U0001F600".encode("utf-16-le") + b"\x00\xd8b\x00\x00\xdc",
    "cut_pair": b"\x01" + "\U0002000B".encode("utf-16-le"),
    "look_alikes": b"\x10" + "〜¥‖−￢".encode("utf-16-le"),
}

# codepage_table_fuzz: any bytes, read as UTF-8 and as CP932.
CODEPAGE_TABLE = {
    "unreachable_utf8": UNREACHABLE_UTF8,
    "unreachable_cp932": UNREACHABLE_CP932,
    "look_alikes": "〜¥‖−￢\u0080\uf8f0".encode("utf-8"),
    "extensions_and_bad_pairs": b"\xed\x40\xfa\x5c\x87\x90\x81\x20\xed\xff\xa0\xfd",
}

# codepage_fuzz: a read limit in bytes, then a text read both as UTF-8 and as CP932.
CODEPAGE = {
    "unreachable_utf8": b"\x62" + UNREACHABLE_UTF8,
    "unreachable_cp932": b"\x05" + UNREACHABLE_CP932,
    "look_alikes": b"\x05" + "〜¥‖−￢".encode("utf-8"),
    "no_cp932_form": b"\x03" + "𠀋🎲\u0080\uf8f0".encode("utf-8"),
    "lead_byte_at_the_end": b"\x02" + b"\x81\x40\x81",
    "nec_and_ibm_extensions": b"\x04" + b"\xed\x40\xfa\x5c\x87\x40\x87\x90",
    "malformed_utf8": b"\x01" + b"\xc0\x80\xed\xa0\x80\xf4\x90\x80\x80\xe3\x81",
    "stray_lead_then_ascii": b"\x03" + b"\x85\x41\xa0\xfd\x80",
}


def pair(x, y, shapes=None):
    data = struct.pack("<dd", x, y)
    return data if shapes is None else data + bytes([shapes])


INF = float("inf")
NAN = float("nan")

# extended_math_fuzz: x and y as little-endian doubles, then an optional byte of shapes.
EXTENDED_MATH = {
    "forward_319": pair(318 / 319, 319.0),
    "half_log": pair(0.5, 1.0),
    "near_one_huge_power": pair(1 + 2**-30, 2.0**40),
    "overflow": pair(10.0, 309.0),
    "underflow_to_subnormal": pair(2.0, -1074.5),
    "minus_one_huge_even": pair(-1.0, 1e301),
    "minus_one_odd": pair(-1.0, 2.0**53 - 1),
    "negative_zero_odd_negative": pair(-0.0, -3.0),
    "negative_infinity_odd": pair(-INF, 3.0),
    "negative_base_fraction": pair(-8.0, 1 / 3),
    "nan_to_zero": pair(NAN, 0.0),
    "one_to_nan": pair(1.0, NAN),
    "subnormal_root": pair(5e-324, 0.5),
    "shapes_integer_negative_odd": pair(2.5, 7.25, 0x0B),
}



def plan(n, d, x, pity=0.0, wins=1, choice=0):
    """planner_fuzz: n, d, the draws or target and the pity as doubles, wins - 1, the choice."""
    return struct.pack("<ddddHB", n, d, x, pity, wins - 1, choice)


# planner_fuzz: the planner's requests, at least k wins, a pity (choice 1) and a cost (choice 2).
PLANNER = {
    "two_wins_1000": plan(1, 319, 1000, wins=2),
    "two_wins_target_50": plan(1, 319, 50, wins=2),
    "thousand_wins_underflowing_start": plan(1, 100, 80000, wins=1000),
    "pity_300_target_90": plan(1, 319, 90, 300, choice=1),
    "pity_target_100": plan(1, 319, 100, 300, choice=1),
    "cost_300": plan(1, 319, 90, 300, choice=2),
    "pity_with_two_wins": plan(1, 319, 90, 300, wins=2, choice=3),
    "endless_draws": plan(1, 319, INF, wins=3),
    "nan_chance": plan(NAN, 319, 50, wins=5),
    "above_one": plan(3, 2, 2.5, wins=2),
}


def infer(settings, draws, hits, prior=None, interval=(0, 0, 0), args=b"", choice=0):
    """inference_fuzz: the choices, the settings and kinds, the draws, the hits, the chances and
    the prior as doubles, an interval's hits, draws and level byte, then a command line."""
    data = struct.pack("<BBB", choice | (1 if prior else 0), len(settings) - 1, len(hits) - 1)
    data += struct.pack("<d", draws) + b"".join(struct.pack("<d", k) for k in hits)
    for row in settings:
        data += b"".join(struct.pack("<dd", n, d) for n, d in row)
    if prior:
        data += b"".join(struct.pack("<d", w) for w in prior)
    hits_k, draws_n, level = interval
    return data + struct.pack(">IIB", hits_k, draws_n, level) + args


SIX = [[(1, 287.4), (1, 431.2)], [(1, 278.1), (1, 390.1)], [(1, 269.7), (1, 341.3)],
       [(1, 259.0), (1, 299.3)], [(1, 248.2), (1, 268.6)], [(1, 240.9), (1, 240.9)]]
# inference_fuzz: the worked examples, the edges of the model and command lines of both.
INFERENCE = {
    "six_settings_3000": infer(SIX, 3000, [12, 9], interval=(2, 1500, 189)),
    "prior_and_interval_none": infer(SIX, 3000, [12, 9], prior=[40, 25, 15, 10, 6, 4],
                                     interval=(0, 1500, 189)),
    "impossible_kind": infer([[(1, 50), (0, 1)], [(1, 50), (1, 50)]], 100, [1, 1],
                             interval=(10, 10, 197)),
    "ten_million": infer([[(1, 300)], [(1, 301)]], 1e7, [33300], interval=(5000000, 10000000, 189)),
    "nan_and_negative": infer([[(NAN, 2)], [(-1, 4)]], INF, [NAN], interval=(3, 2, 0)),
    "infer_command": infer([[(1, 2)]], 1, [1], choice=2,
                           args=b"--draws\x003000\x00--hits\x0012,9\x00--setting\x001:1/287.4,1/431.2"
                                b"\x00--setting\x002:1/240.9,1/240.9\x00--prior\x001,2"),
    "interval_command": infer([[(1, 2)]], 1, [1], args=b"2/1500\x00--level\x0099.9"),
}


def write(target, seeds):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


write("resolve_fuzz", RESOLVE)
write("batch_fuzz", BATCH)
write("codepage_fuzz", CODEPAGE)
write("extended_math_fuzz", EXTENDED_MATH)
write("planner_fuzz", PLANNER)
write("command_line_fuzz", COMMAND_LINE)
write("writers_fuzz", WRITERS)
write("utf16_fuzz", UTF16)
write("codepage_table_fuzz", CODEPAGE_TABLE)
write("inference_fuzz", INFERENCE)
