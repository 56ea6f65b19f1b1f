#!/usr/bin/env python3
"""Draws the white pictograms of the menu buttons and the full-screen toggle into
content/resources/Icons (96 x 96 PNG, anti-aliased). Run it after changing a drawing."""
import math
import os
import struct
import zlib

SIZE = 96
SAMPLES = 4  # per axis and pixel
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "resources", "Icons")


# Shapes are predicates over a point in a 0..1 square with y pointing down.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, w):
    return lambda x, y: (r - w) ** 2 <= (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def box(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def segment(ax, ay, bx, by, w):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        return (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= (w / 2) ** 2
    return inside


def polyline(points, w):
    parts = [segment(*points[i], *points[i + 1], w) for i in range(len(points) - 1)]
    return lambda x, y: any(p(x, y) for p in parts)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def minus(shape, hole):
    return lambda x, y: shape(x, y) and not hole(x, y)


def ellipse_ring(cx, cy, rx, ry, angle, w):
    c, s = math.cos(angle), math.sin(angle)
    def inside(x, y):
        u = (x - cx) * c + (y - cy) * s
        v = -(x - cx) * s + (y - cy) * c
        outer = (u / rx) ** 2 + (v / ry) ** 2 <= 1
        inner = (u / (rx - w)) ** 2 + (v / (ry - w)) ** 2 <= 1
        return outer and not inner
    return inside


def sine(x0, x1, cy, amplitude, w):
    points = [(x0 + (x1 - x0) * i / 40, cy - amplitude * math.sin(2 * math.pi * i / 40 * 1.5)) for i in range(41)]
    return polyline(points, w)


L = 0.07  # line width
ICONS = {
    "Menu/About": [ring(.5, .5, .40, L), box(.45, .42, .55, .72), circle(.5, .30, .06)],
    "Menu/Help": [polygon([(.5, .08), (.62, .24), (.38, .24)]), polygon([(.5, .92), (.62, .76), (.38, .76)]),
                  polygon([(.08, .5), (.24, .38), (.24, .62)]), polygon([(.92, .5), (.76, .38), (.76, .62)]),
                  ring(.5, .5, .14, L)],
    "Menu/Vystava": [polygon([(.5, .1), (.9, .3), (.1, .3)]), box(.12, .82, .88, .9), box(.2, .38, .28, .78),
                     box(.36, .38, .44, .78), box(.56, .38, .64, .78), box(.72, .38, .80, .78)],
    "Menu/Gallery": [minus(box(.1, .18, .9, .82), box(.17, .25, .83, .75)),
                     polygon([(.2, .72), (.42, .42), (.58, .62), (.66, .52), (.8, .72)]), circle(.68, .36, .06)],
    "Menu/Zajimavosti": [ring(.5, .4, .27, L), box(.4, .66, .6, .74), box(.42, .78, .58, .86),
                         segment(.5, .28, .5, .5, L)],
    "Menu/Video": [minus(box(.1, .2, .9, .8), box(.17, .27, .83, .73)), polygon([(.4, .36), (.66, .5), (.4, .64)])],
    "Menu/Chain": [polygon([(.56, .06), (.22, .56), (.46, .56), (.38, .94), (.78, .4), (.53, .4)])],
    "Menu/Transmission": [polyline([(.3, .92), (.5, .1), (.7, .92)], L), segment(.2, .3, .8, .3, L),
                          segment(.26, .5, .74, .5, L), segment(.38, .6, .62, .8, .05), segment(.62, .6, .38, .8, .05)],
    "Menu/HighVoltage": [minus(polygon([(.5, .08), (.94, .86), (.06, .86)]), polygon([(.5, .22), (.82, .79), (.18, .79)])),
                         polygon([(.55, .32), (.38, .6), (.5, .6), (.45, .76), (.64, .5), (.52, .5)])],
    "Menu/Substation": [ring(.38, .5, .26, L), ring(.62, .5, .26, L)],
    "Menu/Balance": [segment(.5, .14, .5, .84, L), segment(.14, .3, .86, .3, L), box(.3, .82, .7, .9),
                     polyline([(.14, .3), (.06, .56), (.22, .56), (.14, .3)], .05),
                     polyline([(.86, .3), (.78, .56), (.94, .56), (.86, .3)], .05)],
    "Menu/Frequency": [sine(.08, .92, .5, .26, L)],
    "Menu/Pokus": [minus(polygon([(.38, .1), (.62, .1), (.62, .4), (.86, .88), (.14, .88), (.38, .4)]),
                         polygon([(.45, .16), (.55, .16), (.55, .42), (.74, .81), (.26, .81), (.45, .42)])),
                   polygon([(.34, .6), (.66, .6), (.74, .81), (.26, .81)])],
    "Menu/Prehled": [circle(.18, .25, .06), box(.32, .21, .88, .29), circle(.18, .5, .06), box(.32, .46, .88, .54),
                     circle(.18, .75, .06), box(.32, .71, .88, .79)],
    "Menu/Nuclear": [circle(.5, .5, .08), ellipse_ring(.5, .5, .42, .16, 0, .06),
                     ellipse_ring(.5, .5, .42, .16, math.pi / 3, .06), ellipse_ring(.5, .5, .42, .16, -math.pi / 3, .06)],
    "Menu/Thermal": [polygon([(.08, .9), (.08, .5), (.32, .36), (.32, .5), (.56, .36), (.56, .5), (.64, .5),
                              (.66, .12), (.8, .12), (.82, .5), (.92, .5), (.92, .9)])],
    "Menu/Hydro": [circle(.5, .62, .26), polygon([(.5, .08), (.76, .52), (.24, .52)])],
    "Menu/PumpedStorage": [box(.08, .14, .4, .36), box(.6, .64, .92, .86), polyline([(.4, .26), (.5, .26), (.5, .74),
                                                                                    (.6, .74)], L),
                           polygon([(.24, .46), (.34, .58), (.14, .58)]), polygon([(.76, .54), (.86, .42), (.66, .42)])],
    "Menu/Wind": [box(.47, .42, .53, .94), circle(.5, .38, .07), segment(.5, .38, .5, .06, .08),
                  segment(.5, .38, .78, .54, .08), segment(.5, .38, .22, .54, .08)],
    "Menu/Sun": [circle(.5, .5, .2)] + [segment(.5 + .3 * math.cos(a), .5 + .3 * math.sin(a),
                                                  .5 + .42 * math.cos(a), .5 + .42 * math.sin(a), L)
                                        for a in [i * math.pi / 4 for i in range(8)]],
    "Menu/Ucitele": [polygon([(.5, .2), (.94, .4), (.5, .6), (.06, .4)]), box(.26, .5, .74, .72),
                     segment(.86, .44, .86, .74, .05)],
    "UI/Maximize": [polyline([(.1, .36), (.1, .1), (.36, .1)], L), polyline([(.64, .1), (.9, .1), (.9, .36)], L),
                    polyline([(.9, .64), (.9, .9), (.64, .9)], L), polyline([(.36, .9), (.1, .9), (.1, .64)], L)],
    "UI/Minimize": [polyline([(.1, .36), (.36, .36), (.36, .1)], L), polyline([(.64, .1), (.64, .36), (.9, .36)], L),
                    polyline([(.9, .64), (.64, .64), (.64, .9)], L), polyline([(.36, .9), (.36, .64), (.1, .64)], L)],
    # Layers stacked like sheets: the filter panel's button and the switch of one layer.
    "UI/Filter": [minus(polygon([(.5, .12), (.92, .32), (.5, .52), (.08, .32)]), polygon([(.5, .2), (.76, .32), (.5, .44), (.24, .32)])),
                  polyline([(.08, .5), (.5, .7), (.92, .5)], L), polyline([(.08, .68), (.5, .88), (.92, .68)], L)],
    "UI/Layer": [polygon([(.5, .2), (.92, .42), (.5, .64), (.08, .42)]), polyline([(.08, .62), (.5, .84), (.92, .62)], L)],
}


def png(pixels):
    rows = b"".join(b"\x00" + bytes(row) for row in pixels)
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def draw(shapes):
    pixels = []
    for py in range(SIZE):
        row = []
        for px in range(SIZE):
            hits = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px + (sx + .5) / SAMPLES) / SIZE
                    y = (py + (sy + .5) / SAMPLES) / SIZE
                    hits += any(shape(x, y) for shape in shapes)
            row += [255, 255, 255, round(255 * hits / SAMPLES ** 2)]
        pixels.append(row)
    return png(pixels)


for name, shapes in ICONS.items():
    path = os.path.join(OUT, name + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(draw(shapes))
    print(path)
