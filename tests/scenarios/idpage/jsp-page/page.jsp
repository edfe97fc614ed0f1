<!DOCTYPE html>
<html>
<head><title>Cards</title></head>
<body>
<x-card id="first" data-kind='note' hidden>First card</x-card>
<x-card class=plain>Second card</x-card>
</body>
</html>
