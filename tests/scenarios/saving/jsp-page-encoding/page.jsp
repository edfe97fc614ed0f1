<%@ page contentType="text/html; charset=ISO-8859-1" %>
<html><body>
<x-card title="déjà vu">Café</x-card>
</body></html>
