// Floods a picture with warm light, its bright parts first.

uniform float _Lerp;  // 0: the picture as it is; 1: a shape of pure light

const vec3 kLight = vec3(1.0, 0.95, 0.78);

void main() {
    vec4 pixel = Sample(uv) * color;
    float amount = clamp(_Lerp, 0.0, 1.0);
    vec3 brightened = min(pixel.rgb * (1.0 + amount), pixel.a);
    gl_FragColor = vec4(mix(brightened, kLight * pixel.a, amount * amount), pixel.a);
}
